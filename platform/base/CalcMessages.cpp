/*
 * Keeps message boxes in a list, in order, until Show presents them.
 */
#include "platform/base/CalcMessages.h"

#include "platform/base/StringTable.h"

void CCalcMessages::Add(LPCTSTR text, UINT type)
{
    MessageBoxRequest message;
    message.text = text;
    message.type = type;
    m_messages.push_back(message);
}

void CCalcMessages::Add(UINT textId, UINT type)
{
    Add(LoadStringText(textId), type);
    // The other Add has just appended the message, so back() is that one.
    m_messages.back().helpId = textId;
}

void CCalcMessages::Append(const CCalcMessages& other)
{
    m_messages.insert(m_messages.end(), other.m_messages.begin(), other.m_messages.end());
}

std::vector<CString> CCalcMessages::Texts() const
{
    std::vector<CString> texts;
    for (const MessageBoxRequest& message : m_messages)
        texts.push_back(message.text);
    return texts;
}

void CCalcMessages::Show()
{
    std::vector<MessageBoxRequest> messages;
    // The list is emptied before the first box opens, so messages added meanwhile wait for the
    // next Show and do not disturb this loop.
    messages.swap(m_messages);
    for (const MessageBoxRequest& message : messages)
        AfxMessageBox(message.text, message.type, message.helpId);
}
