#include "Log_List.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// The option a list box's item delegate draws a text row with.
QStyleOptionViewItem Row_Option(const Log_List *list)
{
    QStyleOptionViewItem o;
    o.initFrom(list);
    o.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!list->hasFocus())
        o.state &= ~QStyle::State_Active;
    o.font = list->font();
    o.fontMetrics = QFontMetrics(o.font);
    const int icon = list->style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, list);
    o.decorationSize = QSize(icon, icon);
    o.decorationPosition = QStyleOptionViewItem::Left;
    o.decorationAlignment = Qt::AlignCenter;
    o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    o.textElideMode = Qt::ElideRight;
    o.showDecorationSelected =
        list->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, list);
    o.locale = list->locale();
    o.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    o.widget = list;
    o.features = QStyleOptionViewItem::HasDisplay;
    return o;
}

} // namespace

Log_List::Log_List(QWidget *parent) : QAbstractScrollArea(parent)
{
    setProperty("vbType", QStringLiteral("ListBox"));
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setSingleStep(20);
    Measure();
}

int Log_List::Row_Height() const { return m_rowHeight; }

// The row height and text margin the style gives an item of this font.
void Log_List::Measure()
{
    QStyleOptionViewItem o = Row_Option(this);
    o.text = QStringLiteral("X");
    m_rowHeight = std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), this)
                                  .height());
    m_margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    m_longest = -1;
    m_widest = 0;
    Note_Widths(m_rows);
}

// The font is of fixed pitch: the row of the most characters is the widest,
// so only a row longer than any before is measured.
void Log_List::Note_Widths(const QStringList &rows)
{
    for (const QString &row : rows) {
        if (row.size() <= m_longest)
            continue;
        m_longest = int(row.size());
        m_widest = std::max(m_widest, fontMetrics().horizontalAdvance(row) + 2 * m_margin);
    }
}

int Log_List::Rows_Shown() const { return std::max(1, viewport()->height() / m_rowHeight); }

void Log_List::Update_Scroll_Bars()
{
    // A row a step, as a list box scrolls; the last page ends on the last row.
    QScrollBar *v = verticalScrollBar();
    const int shown = Rows_Shown();
    v->setSingleStep(1);
    v->setPageStep(shown);
    v->setRange(0, std::max(0, count() - shown));
    QScrollBar *h = horizontalScrollBar();
    h->setPageStep(viewport()->width());
    h->setRange(0, std::max(0, m_widest - viewport()->width()));
}

void Log_List::Add_Rows(const QStringList &rows)
{
    if (rows.isEmpty())
        return;
    const int first = count();
    m_rows += rows;
    Note_Widths(rows);
    Update_Scroll_Bars();
    // Only the new rows, where they show.
    const int top = verticalScrollBar()->value();
    const QRect added(0, (first - top) * m_rowHeight, viewport()->width(),
                      int(rows.size()) * m_rowHeight);
    const QRect shown = added & viewport()->rect();
    if (!shown.isEmpty())
        viewport()->update(shown);
}

void Log_List::Clear()
{
    if (m_rows.isEmpty())
        return;
    m_rows.clear();
    m_longest = -1;
    m_widest = 0;
    Update_Scroll_Bars();
    viewport()->update();
}

void Log_List::paintEvent(QPaintEvent *e)
{
    QPainter p(viewport());
    const QRect area = e->rect();
    const int top = verticalScrollBar()->value();
    const int x = -horizontalScrollBar()->value();
    const int from = top + std::max(0, area.top() / m_rowHeight);
    const int to = std::min(count() - 1, top + area.bottom() / m_rowHeight);
    QStyleOptionViewItem o = Row_Option(this);
    o.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);
    const int width = std::max(m_widest, viewport()->width());
    for (int row = from; row <= to; ++row) {
        o.rect = QRect(x, (row - top) * m_rowHeight, width, m_rowHeight);
        o.text = m_rows.at(row);
        style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, this);
    }
}

bool Log_List::viewportEvent(QEvent *e)
{
    // A new size of the list or a scroll bar come or gone.
    if (e->type() == QEvent::Resize)
        Update_Scroll_Bars();
    return QAbstractScrollArea::viewportEvent(e);
}

void Log_List::scrollContentsBy(int, int)
{
    viewport()->update();
}

void Log_List::changeEvent(QEvent *e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        Measure();
        Update_Scroll_Bars();
        viewport()->update();
    }
}
