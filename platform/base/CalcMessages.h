// The messages of a calculation. The steps of a run add them in the order
// they arise instead of showing a box; the caller that started the run shows
// them, each as the box it stands for, once the run has returned. A
// calculation's own tests read them here and see no box.
#pragma once

#include "platform/base/MessageBox.h"

#include <vector>

class CCalcMessages {
public:
    // A message for the caller to show: its text and its box's buttons and
    // icon.
    void Add(LPCTSTR text, UINT type = MB_OK);
    // A message of the string tables: its text, with its id as the box's
    // help id, as a box of the id shows it.
    void Add(UINT textId, UINT type);
    // The messages of another run after these (a step run by a part of its
    // own).
    void Append(const CCalcMessages& other);

    bool IsEmpty() const { return m_messages.empty(); }
    const std::vector<MessageBoxRequest>& Messages() const { return m_messages; }
    std::vector<CString> Texts() const;

    // Shows every message in its order through the message-box service and
    // forgets them.
    void Show();

private:
    std::vector<MessageBoxRequest> m_messages;
};
