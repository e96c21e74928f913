#pragma once
// Draws list box lines with tab stops in dialog units and, for owner-drawn lists, item colours.
#include <QList>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace Tavrik::Ui {

class ListBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The item colour of a line (0xRRGGBB as uint) when the list draws item colours.
    static constexpr int ItemColorRole = Qt::UserRole + 1;

    explicit ListBoxDelegate(QObject* parent = nullptr);

    // Tab stops in dialog units (a quarter of the average character width each).
    void setTabStops(const QList<int>& stops) { m_tabStops = stops; }
    // Lines as rectangles filled with their item colour: white text on black, black text otherwise.
    void setItemColorsDrawn(bool drawn) { m_itemColorsDrawn = drawn; }
    bool itemColorsDrawn() const { return m_itemColorsDrawn; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Average character width as the list box measures it for its dialog units.
    static int averageCharWidth(const QFontMetrics& metrics);
    // The x offset of each tab-separated part of the text: a tab moves to the next stop right of
    // the text so far, stops being used up in their given order; past the last stop, to the next
    // multiple of eight average characters.
    static QList<int> partOffsets(const QStringList& parts, const QFontMetrics& metrics, const QList<int>& stops);

private:
    QList<int> m_tabStops;
    bool m_itemColorsDrawn = false;
};

} // namespace Tavrik::Ui
