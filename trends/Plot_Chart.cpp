#include "Plot_Chart.h"

#include <QFontMetrics>
#include <QPrinter>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double Not_Given = std::numeric_limits<double>::quiet_NaN();

// The 16 colours of the palette, by number.
const QColor Palette[16] = {
    QColor(0, 0, 0),       QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(255, 255, 255),
};

bool Valid_Set(int set, int sets) { return set >= 1 && set <= sets; }

// The printed legend's names to a line.
constexpr int Legend_Columns = 4;

// The text broken at blanks into lines no wider than width; a word wider
// than that stands on a line of its own, whole.
QString Wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Plot_Chart::Plot_Chart(QWidget *parent) : QCustomPlot(parent)
{
    setObjectName(QStringLiteral("Graph1"));
    setProperty("vbType", QStringLiteral("Graph"));
    // The plot is redrawn as a whole and never dragged; speed before polish.
    setNoAntialiasingOnDrag(true);
    setAntialiasedElements(QCP::aeNone);
    setNotAntialiasedElements(QCP::aeAll);
    setPlottingHint(QCP::phFastPolylines, true);
    setPlottingHint(QCP::phCacheLabels, true);
    m_xTicker.reset(new QCPAxisTickerText);
    m_yTicker.reset(new QCPAxisTickerFixed);
    m_yTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    xAxis->setTicker(m_xTicker);
    yAxis->setTicker(m_yTicker);
    xAxis->setSubTicks(false);
    yAxis->setSubTicks(false);
    legend->setVisible(false);
    // The sets on a layer of their own over the cached axes and grid: new
    // data repaints that layer alone, without laying the chart out again.
    m_plotLayer = layer(QStringLiteral("main"));
    m_plotLayer->setMode(QCPLayer::lmBuffered);
    // Room at the right for half a time label, so that the newest point's
    // label is not cut off at the chart's edge.
    const int half = QFontMetrics(xAxis->tickLabelFont()).horizontalAdvance("00:00:00") / 2;
    axisRect()->setMinimumMargins(QMargins(5, 10, half + 6, 5));
    for (int s = 1; s <= Max_Sets; ++s)
        m_colour[s] = s - 1;
    Set_Grid(Grid::None);
    Apply_Overlay();
    QCustomPlot::setBackground(Palette_Colour(m_background));
    m_xLabels.resize(m_points + 1);
    Rebuild_Sets();
    Apply_Y_Axis();
}

QColor Plot_Chart::Palette_Colour(int number)
{
    return number >= 0 && number < 16 ? Palette[number] : Palette[0];
}

QCPGraph *Plot_Chart::Graph_Of(int set) const
{
    return Valid_Set(set, m_sets) ? m_graph[set] : nullptr;
}

// The plottables of the mode, one a set, in the sets' colours.
void Plot_Chart::Rebuild_Sets()
{
    clearPlottables();
    m_graph.fill(nullptr);
    m_bars.fill(nullptr);
    for (int s = 1; s <= m_sets; ++s) {
        const QColor colour = Set_QColor(s);
        if (m_mode == Mode::Bar) {
            auto *bars = new QCPBars(xAxis, yAxis);
            bars->setWidth(0.6);
            bars->setPen(QPen(Qt::black));
            bars->setBrush(colour);
            bars->setName(m_legend[s]);
            bars->data()->add(QCPBarsData(s, m_barValue[s]));
            m_bars[s] = bars;
            continue;
        }
        auto *g = addGraph();
        g->setName(m_legend[s]);
        g->setAdaptiveSampling(true);
        if (m_mode == Mode::Scatter) {
            g->setLineStyle(QCPGraph::lsNone);
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 7));
            g->setPen(QPen(colour));
            m_xyDirty = true;
        } else {
            g->setPen(QPen(colour, 1));
            QVector<QCPGraphData> points(m_points);
            for (int p = 0; p < m_points; ++p)
                points[p] = QCPGraphData(p + 1, 0);
            g->data()->set(points, true);
        }
        m_graph[s] = g;
    }
    for (auto &xy : m_xy)
        xy.resize(m_points + 1, QPointF(Not_Given, Not_Given));
    m_ticksDirty = true;
    m_frameDirty = true;
    Apply_Range();
}

void Plot_Chart::Set_Mode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Rebuild_Sets();
}

void Plot_Chart::Set_Sets(int sets)
{
    sets = std::clamp(sets, 1, Max_Sets);
    if (sets == m_sets)
        return;
    m_sets = sets;
    Rebuild_Sets();
}

void Plot_Chart::Set_Points(int points)
{
    points = std::max(points, 1);
    if (points == m_points)
        return;
    const int before = m_points;
    m_points = points;
    // Points added or taken at the end; the others keep their values.
    for (int s = 1; s <= m_sets; ++s) {
        QCPGraph *g = m_graph[s];
        if (!g || m_mode != Mode::Line)
            continue;
        if (points < before) {
            g->data()->removeAfter(points + 0.5);
        } else {
            QVector<QCPGraphData> more;
            for (int p = before + 1; p <= points; ++p)
                more.append(QCPGraphData(p, 0));
            g->data()->add(more, true);
        }
    }
    for (auto &xy : m_xy)
        xy.resize(m_points + 1, QPointF(Not_Given, Not_Given));
    m_xLabels.resize(m_points + 1);
    m_ticksDirty = true;
    m_frameDirty = true;
    Apply_Range();
}

void Plot_Chart::Set_Data(int set, int point, double value)
{
    if (!Valid_Set(set, m_sets) || point < 1 || point > m_points)
        return;
    if (m_mode == Mode::Bar) {
        if (point != 1 || m_barValue[set] == value)
            return;
        m_barValue[set] = value;
        if (QCPBars *b = m_bars[set]; b && !b->data()->isEmpty())
            b->data()->begin()->value = value;
        m_dataDirty = true;
        return;
    }
    if (QCPGraph *g = m_graph[set]; g && m_mode == Mode::Line) {
        double &at = (g->data()->begin() + (point - 1))->value;
        if (at != value) {
            at = value;
            m_dataDirty = true;
        }
    }
}

double Plot_Chart::Data(int set, int point) const
{
    if (!Valid_Set(set, m_sets) || point < 1 || point > m_points)
        return 0;
    if (m_mode == Mode::Bar)
        return point == 1 ? m_barValue[set] : 0;
    if (QCPGraph *g = m_graph[set]; g && m_mode == Mode::Line)
        return g->data()->at(point - 1)->value;
    return m_xy[set][point].y();
}

void Plot_Chart::Clear_Data(double value)
{
    m_dataDirty = true;
    for (int s = 1; s <= m_sets; ++s) {
        m_barValue[s] = value;
        if (QCPBars *b = m_bars[s]; b && !b->data()->isEmpty())
            b->data()->begin()->value = value;
        if (QCPGraph *g = m_graph[s]; g && m_mode == Mode::Line)
            for (auto it = g->data()->begin(); it != g->data()->end(); ++it)
                it->value = value;
    }
}

void Plot_Chart::Set_XY(int set, int point, double x, double y)
{
    if (!Valid_Set(set, m_sets) || point < 1 || point > m_points)
        return;
    m_xy[set][point] = QPointF(x, y);
    m_xyDirty = true;
}

void Plot_Chart::Clear_XY()
{
    for (auto &xy : m_xy)
        xy.fill(QPointF(Not_Given, Not_Given));
    m_xyDirty = true;
}

void Plot_Chart::Set_Colour(int set, int number)
{
    if (set < 1 || set > Max_Sets || (m_colour[set] == number && !m_rgb[set].isValid()))
        return;
    m_colour[set] = number;
    m_rgb[set] = QColor();
    Apply_Set_Colour(set);
}

void Plot_Chart::Set_Colour_RGB(int set, const QColor &colour)
{
    if (set < 1 || set > Max_Sets || !colour.isValid() || m_rgb[set] == colour)
        return;
    m_rgb[set] = colour;
    Apply_Set_Colour(set);
}

QColor Plot_Chart::Set_QColor(int set) const
{
    if (set < 1 || set > Max_Sets)
        return Palette_Colour(0);
    return m_rgb[set].isValid() ? m_rgb[set] : Palette_Colour(m_colour[set]);
}

void Plot_Chart::Apply_Set_Colour(int set)
{
    m_dataDirty = true;
    const QColor colour = Set_QColor(set);
    if (QCPGraph *g = Graph_Of(set)) {
        g->setPen(QPen(colour, 1));
        if (m_mode == Mode::Scatter)
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 7));
    }
    if (Valid_Set(set, m_sets) && m_bars[set])
        m_bars[set]->setBrush(colour);
}

int Plot_Chart::Colour(int set) const
{
    return set >= 1 && set <= Max_Sets ? m_colour[set] : 0;
}

void Plot_Chart::Set_Legend_Text(int set, const QString &text)
{
    if (set < 1 || set > Max_Sets)
        return;
    m_legend[set] = text;
    if (QCPGraph *g = Graph_Of(set))
        g->setName(text);
    if (Valid_Set(set, m_sets) && m_bars[set])
        m_bars[set]->setName(text);
}

QString Plot_Chart::Legend_Text(int set) const
{
    return set >= 1 && set <= Max_Sets ? m_legend[set] : QString();
}

void Plot_Chart::Set_Y_Axis(double minimum, double maximum, int divisions)
{
    maximum = maximum > minimum ? maximum : minimum + 1;
    divisions = std::max(divisions, 1);
    if (minimum == m_yMin && maximum == m_yMax && divisions == m_yDivisions)
        return;
    m_yMin = minimum;
    m_yMax = maximum;
    m_yDivisions = divisions;
    Apply_Y_Axis();
}

void Plot_Chart::Apply_Y_Axis()
{
    m_frameDirty = true;
    m_yTicker->setTickStep((m_yMax - m_yMin) / m_yDivisions);
    // The divisions count from the minimum (850, 896 ... 1540), not from 0.
    m_yTicker->setTickOrigin(m_yMin);
    yAxis->setRange(m_yMin, m_yMax);
}

void Plot_Chart::Set_Y_Title(const QString &title)
{
    if (title == yAxis->label())
        return;
    yAxis->setLabel(title);
    m_frameDirty = true;
}

QString Plot_Chart::Y_Title() const
{
    return yAxis->label();
}

void Plot_Chart::Set_X_Title(const QString &title)
{
    if (title == xAxis->label())
        return;
    xAxis->setLabel(title);
    m_frameDirty = true;
}

QString Plot_Chart::X_Title() const
{
    return xAxis->label();
}

void Plot_Chart::Set_X_Tick_Spacing(int points)
{
    points = std::max(points, 0);
    if (points == m_tickSpacing)
        return;
    m_tickSpacing = points;
    m_ticksDirty = true;
}

void Plot_Chart::Set_X_Label(int point, const QString &text)
{
    if (point < 1 || point > m_points || m_xLabels[point] == text)
        return;
    m_xLabels[point] = text;
    m_ticksDirty = true;
}

QString Plot_Chart::X_Label(int point) const
{
    return point >= 1 && point <= m_points ? m_xLabels[point] : QString();
}

void Plot_Chart::Clear_X_Labels()
{
    for (QString &t : m_xLabels) {
        if (!t.isEmpty()) {
            t.clear();
            m_ticksDirty = true;
        }
    }
}

void Plot_Chart::Set_X_Axis(double minimum, double maximum, int divisions,
                            const QStringList &tickTexts)
{
    maximum = maximum > minimum ? maximum : minimum + 1;
    divisions = std::max(divisions, 1);
    if (minimum == m_xMin && maximum == m_xMax && divisions == m_xDivisions
        && tickTexts == m_xTickTexts)
        return;
    m_xMin = minimum;
    m_xMax = maximum;
    m_xDivisions = divisions;
    m_xTickTexts = tickTexts;
    m_ticksDirty = true;
    m_frameDirty = true;
    Apply_Range();
}

void Plot_Chart::Set_Grid(Grid grid)
{
    if (grid != m_grid)
        m_frameDirty = true;
    m_grid = grid;
    xAxis->grid()->setVisible(grid == Grid::X || grid == Grid::Both);
    yAxis->grid()->setVisible(grid == Grid::Y || grid == Grid::Both);
}

void Plot_Chart::setBackground_Number(int number)
{
    m_frameDirty = true;
    m_background = number;
    const QColor colour = Palette_Colour(number);
    QCustomPlot::setBackground(colour);
    axisRect()->setBackground(colour);
}

void Plot_Chart::setOverlayColor(int number)
{
    m_frameDirty = true;
    m_overlay = number;
    Apply_Overlay();
}

// Axes, ticks, their texts and the grid in the overlay colour.
void Plot_Chart::Apply_Overlay()
{
    const QColor colour = Palette_Colour(m_overlay);
    for (QCPAxis *axis : {xAxis, yAxis}) {
        axis->setBasePen(QPen(colour));
        axis->setTickPen(QPen(colour));
        axis->setLabelColor(colour);
        axis->setTickLabelColor(colour);
        axis->grid()->setPen(QPen(colour, 0, Qt::DotLine));
    }
    legend->setTextColor(colour);
    legend->setBorderPen(QPen(colour));
}

// The horizontal range of the mode: points 1..N, sets 1..S, or the values.
void Plot_Chart::Apply_Range()
{
    if (m_mode == Mode::Scatter)
        xAxis->setRange(m_xMin, m_xMax);
    else if (m_mode == Mode::Bar)
        xAxis->setRange(0.5, m_sets + 0.5);
    else
        xAxis->setRange(1, std::max(m_points, 2));
}

// The ticks the mode and the labels give; false when the axis has them
// already.
bool Plot_Chart::Apply_X_Ticks()
{
    QMap<double, QString> ticks;
    if (m_mode == Mode::Scatter) {
        const double step = (m_xMax - m_xMin) / m_xDivisions;
        for (int k = 0; k <= m_xDivisions; ++k) {
            const double x = m_xMin + k * step;
            ticks.insert(x, k < m_xTickTexts.size() ? m_xTickTexts[k] : QString::number(x));
        }
    } else {
        const int last = m_mode == Mode::Bar ? m_sets : m_points;
        if (m_tickSpacing > 0) {
            ticks.insert(1, QString());
            for (int p = m_tickSpacing; p <= last; p += m_tickSpacing)
                ticks.insert(p, QString());
        }
        for (int p = 1; p <= std::min(last, m_points); ++p)
            if (!m_xLabels[p].isEmpty())
                ticks.insert(p, m_xLabels[p]);
    }
    if (ticks == m_xTicker->ticks())
        return false;
    m_xTicker->setTicks(ticks);
    return true;
}

void Plot_Chart::Update_X_Ticks()
{
    if (!m_ticksDirty)
        return;
    if (Apply_X_Ticks())
        m_frameDirty = true;
    m_ticksDirty = false;
}

void Plot_Chart::Redraw(bool queued)
{
    if (m_xyDirty && m_mode == Mode::Scatter) {
        // Sent only where a set's points differ from those it shows.
        for (int s = 1; s <= m_sets; ++s) {
            QVector<double> x, y;
            for (int p = 1; p <= m_points; ++p) {
                const QPointF &pt = m_xy[s][p];
                if (std::isnan(pt.x()) || std::isnan(pt.y()))
                    continue;
                x.append(pt.x());
                y.append(pt.y());
            }
            QCPGraph *g = m_graph[s];
            if (!g)
                continue;
            bool same = g->data()->size() == x.size();
            for (int i = 0; same && i < x.size(); ++i) {
                const QCPGraphData &d = *(g->data()->constBegin() + i);
                same = d.key == x[i] && d.value == y[i];
            }
            if (!same) {
                g->setData(x, y);
                m_dataDirty = true;
            }
        }
        m_xyDirty = false;
    }
    Update_X_Ticks();
    const bool frame = m_frameDirty, data = m_dataDirty;
    m_frameDirty = m_dataDirty = false;
    if (!frame && !data)
        return;
    ++m_redraws;
    // The sets alone when nothing else changed: the axes, grid and texts
    // stand as the last replot laid them out.
    if (frame || queued)
        replot(queued ? rpQueuedReplot : rpRefreshHint);
    else
        m_plotLayer->replot();
}

void Plot_Chart::Plottables_Changed()
{
    m_dataDirty = true;
}

void Plot_Chart::Draw_Page(QCPPainter &painter, const QRectF &page)
{
    // The chart's sizes (pens, ticks, paddings, fonts) are screen pixels of
    // a 96-dpi screen. The page is laid out in the painter's own resolution:
    // as many of those pixels as the page measures at 96 dpi, each one the
    // device's dpi / 96 of its pixels, so that every size, text included,
    // comes out on paper as on a screen of the page's size. A font in points
    // would be sized for the device and then scaled once more (ten times too
    // large on a 1200-dpi printer, and wider than the room the layout gave
    // it), so the page's fonts are held in those pixels while it is drawn.
    constexpr double Screen_Dpi = 96;
    const QPaintDevice *device = painter.device();
    const double scale = device ? std::max(1, device->logicalDpiX()) / Screen_Dpi : 1.0;
    const int width = std::max(1, int(std::lround(page.width() / scale)));
    const int height = std::max(1, int(std::lround(page.height() / scale)));

    auto in_pixels = [](QFont font) {
        if (font.pixelSize() <= 0)
            font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * Screen_Dpi / 72))));
        return font;
    };
    struct Kept {
        QCPAxis *axis;
        QFont tick, label;
    };
    std::vector<Kept> axes;
    for (QCPAxis *axis : axisRect()->axes()) {
        axes.push_back({axis, axis->tickLabelFont(), axis->labelFont()});
        axis->setTickLabelFont(in_pixels(axis->tickLabelFont()));
        axis->setLabelFont(in_pixels(axis->labelFont()));
    }
    // The page's legend names the sets drawn that have a name, in their order.
    const QFont legendFont = legend->font();
    legend->setFont(in_pixels(legendFont));
    auto fill_legend = [this](bool named_only) {
        legend->clearItems();
        for (int i = 0; i < plottableCount(); ++i)
            if (!named_only
                || (plottable(i)->visible() && !plottable(i)->name().trimmed().isEmpty()))
                plottable(i)->addToLegend();
    };
    fill_legend(true);
    // On paper the legend stands in rows of their own under the plot, four
    // names a row and without a box, so that it hides none of the data and
    // no line of it passes for an axis. A name too long for its quarter of
    // the page goes on over more lines, so that every one is read whole.
    QCPLayoutInset *inset = axisRect()->insetLayout();
    const QPen legendBorder = legend->borderPen();
    const QBrush legendBrush = legend->brush();
    const bool legendRow = legend->itemCount() > 0;
    const int rowSpacing = legend->rowSpacing();
    std::vector<std::pair<QCPAbstractPlottable *, QString>> names;
    if (legendRow) {
        const QFontMetrics metrics(legend->font());
        // Half a line between the rows, so that a name's last line is not
        // read on into the name below it.
        legend->setRowSpacing(metrics.height() / 2);
        const QMargins frame = legend->margins();
        const int column = (width - frame.left() - frame.right()
                            - (Legend_Columns - 1) * legend->columnSpacing())
                           / Legend_Columns;
        for (int i = 0; i < legend->itemCount(); ++i) {
            auto *item = qobject_cast<QCPPlottableLegendItem *>(legend->item(i));
            if (!item)
                continue;
            QCPAbstractPlottable *set = item->plottable();
            const QMargins m = item->margins();
            const int room = column - m.left() - m.right() - legend->iconSize().width()
                             - legend->iconTextPadding();
            names.emplace_back(set, set->name());
            set->setName(Wrapped(set->name(), metrics, std::max(room, 1)));
        }
        inset->take(legend);
        // The wrap first: the fill order lays the names out by it.
        legend->setWrap(Legend_Columns);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        legend->setBorderPen(Qt::NoPen);
        legend->setBrush(Qt::NoBrush);
        plotLayout()->addElement(1, 0, legend);
        plotLayout()->setRowStretchFactor(1, 0.001);
        legend->setVisible(true);
    }

    painter.save();
    painter.translate(page.topLeft());
    painter.scale(page.width() / width, page.height() / height);
    Update_X_Ticks();
    toPainter(&painter, width, height);
    painter.restore();

    legend->setVisible(false);
    for (const auto &[set, name] : names)
        set->setName(name);
    if (legendRow) {
        plotLayout()->take(legend);
        plotLayout()->simplify();
        legend->setWrap(0);
        legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
        legend->setRowSpacing(rowSpacing);
        legend->setBorderPen(legendBorder);
        legend->setBrush(legendBrush);
        inset->addElement(legend, Qt::AlignTop | Qt::AlignLeft);
    }

    for (const Kept &k : axes) {
        k.axis->setTickLabelFont(k.tick);
        k.axis->setLabelFont(k.label);
    }
    legend->setFont(legendFont);
    fill_legend(false);
    replot(rpQueuedReplot);
}

bool Plot_Chart::Print(QPrinter &printer, QPageLayout::Orientation orientation)
{
    printer.setPageOrientation(orientation);
    QCPPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    // The painter's origin is the printable area's top left.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    Draw_Page(painter, QRectF(QPointF(0, 0), page.size()));
    painter.end();
    return true;
}
