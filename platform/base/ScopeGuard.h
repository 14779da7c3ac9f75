// Clean-ups that run as a scope ends. ScopeExit runs on every way out,
// unless dismissed; OnFailure runs only when the scope is left by an
// exception (a return or the scope's end leaves things as they are).
//
//     m_busy = true;
//     const ScopeExit idle([&] { m_busy = false; });
//     const OnFailure rollBack([&] { list.RemoveAll(); });
#pragma once

#include <exception>
#include <utility>

template <class Clean>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Clean clean) : m_clean(std::move(clean)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    // A clean-up that throws on the ordinary way out throws on to the
    // caller, as it would written after the scope.
    ~ScopeExit() noexcept(false)
    {
        if (m_active)
            m_clean();
    }

    // The clean-up is not run.
    void Dismiss() { m_active = false; }

private:
    Clean m_clean;
    bool m_active = true;
};

template <class Clean>
class [[nodiscard]] OnFailure {
public:
    explicit OnFailure(Clean clean) : m_clean(std::move(clean)), m_unwinding(std::uncaught_exceptions()) {}
    OnFailure(const OnFailure&) = delete;
    OnFailure& operator=(const OnFailure&) = delete;
    ~OnFailure()
    {
        if (std::uncaught_exceptions() > m_unwinding)
            m_clean();
    }

private:
    Clean m_clean;
    int m_unwinding; // exceptions already in flight where the guard was made
};
