// The base of the framework's combo boxes: the map of choices (value to
// text, in the order the values were first added) and two options: the
// items are rebuilt from the map when the list drops down after the map
// changed, and index mode (the field holds the item's position, or with a
// map the value the map gives that position). How a combo box binds to a
// field is its subclass's: the edit of an edit combo box, or the list
// combo box itself.
#pragma once

#include "platform/dialog/CComboBox.h"

class CQvControlSource;
class CQvSpreadInfo;
class CQvStringMap;

constexpr BYTE QV_COMBO_REFILL = 0x04;     // rebuild the items from the map on drop-down
constexpr BYTE QV_COMBO_INDEX_MODE = 0x08; // the field holds the item's position

class CQvComboBox : public CComboBox {
    DECLARE_DYNAMIC(CQvComboBox)
public:
    CQvComboBox() = default;
    ~CQvComboBox() override;

    virtual CQvControlSource* GetControlSource() const = 0;
    virtual void Bind(CQvSpreadInfo* layout, int column, int row) = 0;
    virtual void Unbind() = 0;
    virtual CQvSpreadInfo* GetLayout() const = 0;
    // Rebuilds the items from the map when it changed since the last fill,
    // keeping the selected text selected.
    virtual void RefillOnDropDown();

    BYTE GetOptions() const { return m_bOptions; }
    void SetOptions(BYTE options) { m_bOptions = options; }
    bool IsIndexMode() const { return (m_bOptions & QV_COMBO_INDEX_MODE) != 0; }
    CQvStringMap* GetStringMap() const { return m_pStringMap; }
    // A choice of the map (made on the first one, which also turns on the
    // rebuild on drop-down).
    void AddChoice(int value, LPCTSTR text);
    // The texts of the string ids first to first + count - 1 as items.
    void AddStringIds(UINT firstId, int count);
    // The map's value of the shown text; -1 without a map, the no-choice
    // value for a text the map does not hold.
    int GetSelectedValue() const;

protected:
    LRESULT OnBind(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnbind(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebind(WPARAM wParam, LPARAM lParam);

    CQvStringMap* m_pStringMap = nullptr; // owned
    BYTE m_bOptions = 0;

    DECLARE_MESSAGE_MAP()
};
