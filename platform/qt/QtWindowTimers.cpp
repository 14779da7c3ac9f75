// Timers: WM_TIMER from a Qt timer per window and id.
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <map>
#include <utility>

namespace vkalo::qt {
namespace {

// Keeps one Qt timer for each pair of window and timer id in a single shared map. Setting starts
// or restarts the pair's timer, whose timeout delivers WM_TIMER to the window, and killing drops
// the entry and its timer. The application object owns the timers, so the map holds QPointers,
// which turn null if Qt deletes a timer first.
std::map<std::pair<HWND, UINT_PTR>, QPointer<QTimer>>& Timers()
{
    static std::map<std::pair<HWND, UINT_PTR>, QPointer<QTimer>> timers;
    return timers;
}

} // namespace
} // namespace vkalo::qt

using namespace vkalo::qt;

namespace vkalo::peer {

bool PeerSetTimer(HWND hWnd, UINT_PTR id, UINT elapse)
{
    if (!QCoreApplication::instance())
        return false;
    QPointer<QTimer>& slot = Timers()[{hWnd, id}];
    // A pair that already has a timer keeps it and only restarts with the new interval.
    if (!slot) {
        slot = new QTimer(QCoreApplication::instance());
        // The serial tells this window from a later one at the same handle.
        const std::uint64_t serial = hWnd->serial;
        QObject::connect(slot.data(), &QTimer::timeout, [hWnd, id, serial]() {
            if (IsSameLiveWindow(hWnd, serial))
                DeliverMessage(hWnd, WM_TIMER, id, 0);
        });
    }
    slot->start(static_cast<int>(elapse));
    return true;
}

bool PeerKillTimer(HWND hWnd, UINT_PTR id)
{
    auto& timers = Timers();
    const auto it = timers.find({hWnd, id});
    if (it == timers.end())
        return false;
    // Deletion is deferred because a timer may be killed from its own timeout.
    if (it->second)
        it->second->deleteLater();
    timers.erase(it);
    return true;
}

void PeerKillAllTimers(HWND hWnd)
{
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->first.first == hWnd) {
            if (it->second)
                it->second->deleteLater();
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace vkalo::peer
