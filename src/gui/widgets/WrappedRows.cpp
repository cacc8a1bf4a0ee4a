#include "gui/widgets/WrappedRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace morvex {

namespace {

class WrappedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(row.widget);
        const int width = (view != nullptr ? view->viewport()->width() : row.rect.width()) - 2 * Margin(row);
        QTextLayout layout(row.text, row.font);
        return {width + 2 * Margin(row), static_cast<int>(Lay(layout, width)) + 2 * kVerticalMargin};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QString text = row.text;
        row.text.clear();
        QStyle* style = row.widget != nullptr ? row.widget->style() : QApplication::style();
        // The row's ground, selection and focus as the style draws them; the text over them.
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const QRect area = row.rect.adjusted(Margin(row), kVerticalMargin, -Margin(row), -kVerticalMargin);
        QTextLayout layout(text, row.font);
        Lay(layout, area.width());
        painter->save();
        painter->setPen(
            row.palette.color(row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                              row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, area.topLeft());
        painter->restore();
    }

private:
    static constexpr int kVerticalMargin = 1;

    static int Margin(const QStyleOptionViewItem& row) {
        const QStyle* style = row.widget != nullptr ? row.widget->style() : QApplication::style();
        return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    }

    // Lays the text out in lines of the width; the height of the lines.
    static qreal Lay(QTextLayout& layout, int width) {
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrap);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(width, 1));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }
};

}  // namespace

void WrapRowsAtListWidth(QListWidget& list) {
    list.setItemDelegate(new WrappedRowDelegate(&list));
    list.setWordWrap(true);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows are measured again at each new width.
    list.setResizeMode(QListView::Adjust);
}

}  // namespace morvex
