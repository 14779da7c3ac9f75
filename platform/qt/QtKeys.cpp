/*
 * Translates keys between Qt's codes and Windows virtual-key codes. Letters, digits and function
 * keys form unbroken runs in both sets and are worked out by their offset; the other keys come
 * from one table that both directions search from the front. The way back loses detail: several Qt
 * keys share a virtual key, and the keypad's codes yield 0.
 */
#include "platform/qt/QtKeys.h"

#include "platform/window/WinMessages.h"

namespace vkalo::qt {

namespace {

struct KeyPair {
    int qt;
    UINT vk;
};

// Order matters where a virtual key appears twice, because VirtualKeyToQtKey takes the first
// match: VK_TAB gives Key_Tab rather than Key_Backtab, and VK_RETURN gives Key_Return rather than
// Key_Enter.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},     {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},         {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},    {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Help, VK_HELP},        {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL}, {Qt::Key_Menu, 0x5D},          {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Comma, VK_OEM_COMMA},  {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Plus, VK_OEM_PLUS},    {Qt::Key_Semicolon, VK_OEM_1},  {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_AE, 0xDE},             {Qt::Key_Ooblique, 0xC0},       {Qt::Key_Aring, 0xDD},
};

} // namespace

UINT QtKeyToVirtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // A 5 on the keypad becomes VK_NUMPAD0 + 5, while the one in the top row becomes '5'.
        if (modifiers & Qt::KeypadModifier)
            return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    // Must come before the table, which holds plus, minus, slash, full stop and comma with their
    // main-keyboard codes. Keypad keys not named here, such as Enter, fall through to it.
    if (modifiers & Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK_DECIMAL;
        default: break;
        }
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == key)
            return pair.vk;
    }
    // With 0, DeliverKeyEvent sends no key message, but the text of the key may still go out as a
    // character.
    return 0;
}

int VirtualKeyToQtKey(UINT virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return Qt::Key_A + static_cast<int>(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return Qt::Key_0 + static_cast<int>(virtualKey - '0');
    // The range ends at F24, 23 codes after F1.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 23)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.vk == virtualKey)
            return pair.qt;
    }
    return 0;
}

} // namespace vkalo::qt
