#pragma once
// The chart the trend plotter, the Mollier chart and the bar plot draw on
// (objectName "Graph1", type name "Graph"), on QCustomPlot.
//
// Up to eight sets of N points; the data is addressed by (set, point), both
// counted from 1. Three modes: lines through the points (a QCPGraph a set,
// keys 1..N), scatter (each point its own x and y, no line) and bars (one
// bar a set, its value point 1 of the set). Colours are numbers of a
// 16-colour palette, as the windows give them.
//
// Setters only record; Redraw() replots once after a batch of changes, and
// only what changed: nothing when nothing did, the sets' own layer (over the
// axes and grid as last laid out) when only data or set colours did, the
// whole chart when an axis, title, label, the grid or a colour of the chart
// did. A line set always holds its N points, so a write changes a value in
// place and a new N adds or removes points at the end: no set is rebuilt per
// sample.
#include <qcustomplot.h>

#include <QColor>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>

class QPrinter;

class Plot_Chart : public QCustomPlot
{
    Q_OBJECT
    Q_PROPERTY(int Background READ Background WRITE setBackground_Number)
    Q_PROPERTY(int OverlayColor READ OverlayColor WRITE setOverlayColor)
public:
    static constexpr int Max_Sets = 8;
    enum class Mode { Line, Scatter, Bar };
    enum class Grid { None, X, Y, Both };

    explicit Plot_Chart(QWidget *parent = nullptr);

    // Palette colour 0..15 (0 black, 1 blue ... 15 white); others give black.
    static QColor Palette_Colour(int number);

    // ---- Shape of the data ------------------------------------------------------
    void Set_Mode(Mode mode);
    Mode Chart_Mode() const { return m_mode; }
    // Number of sets, 1..8 (held to that range).
    void Set_Sets(int sets);
    int Sets() const { return m_sets; }
    // Points of each set, 1 or more. Line sets keep their values at the points
    // that stay; new points are 0.
    void Set_Points(int points);
    int Points() const { return m_points; }

    // ---- Data ---------------------------------------------------------------------
    // Line and bar modes: the value at point p of set s. Outside 1..Sets x
    // 1..Points nothing happens.
    void Set_Data(int set, int point, double value);
    double Data(int set, int point) const;
    // Every point of every set := value.
    void Clear_Data(double value = 0);
    // Scatter mode: point p of set s at (x, y); a point never given is not drawn.
    void Set_XY(int set, int point, double x, double y);
    // Scatter mode: every point of every set is taken away.
    void Clear_XY();

    // ---- Sets ---------------------------------------------------------------------
    void Set_Colour(int set, int number);
    int Colour(int set) const;
    // A colour of the set outside the palette (the bar plot's legend colours);
    // a later Set_Colour with a palette number takes its place.
    void Set_Colour_RGB(int set, const QColor &colour);
    // The colour the set is drawn in.
    QColor Set_QColor(int set) const;
    void Set_Legend_Text(int set, const QString &text);
    QString Legend_Text(int set) const;

    // ---- Axes -------------------------------------------------------------------
    // Vertical axis from minimum to maximum in divisions equal steps.
    void Set_Y_Axis(double minimum, double maximum, int divisions);
    double Y_Minimum() const { return m_yMin; }
    double Y_Maximum() const { return m_yMax; }
    int Y_Divisions() const { return m_yDivisions; }
    void Set_Y_Title(const QString &title);
    QString Y_Title() const;
    void Set_X_Title(const QString &title);
    QString X_Title() const;
    // Line and bar modes: a tick mark every spacing points (0: none but the
    // labelled points), and a text label at point p (empty: none).
    void Set_X_Tick_Spacing(int points);
    int X_Tick_Spacing() const { return m_tickSpacing; }
    void Set_X_Label(int point, const QString &text);
    QString X_Label(int point) const;
    void Clear_X_Labels();
    // Scatter mode: the horizontal axis from minimum to maximum in divisions
    // steps, with its own tick texts (one a division end; missing texts give
    // the value).
    void Set_X_Axis(double minimum, double maximum, int divisions,
                    const QStringList &tickTexts = {});
    void Set_Grid(Grid grid);
    Grid Grid_Style() const { return m_grid; }

    // ---- Colours ----------------------------------------------------------------
    // Palette numbers of the background and of the axes, texts and grid.
    int Background() const { return m_background; }
    void setBackground_Number(int number);
    int OverlayColor() const { return m_overlay; }
    void setOverlayColor(int number);

    // ---- Drawing ------------------------------------------------------------------
    // Replots once with everything set since the last redraw, if anything
    // changed. Several changes meeting in one turn of the event loop may
    // queue it instead.
    void Redraw(bool queued = false);
    // A plottable the window added itself (on the sets' layer) has changed:
    // the next Redraw draws that layer again.
    void Plottables_Changed();
    // Replots (whole or of the sets' layer) since construction (tests and
    // benchmarks).
    int Redraw_Count() const { return m_redraws; }

    // Prints the chart on one page of the printer in the orientation, filling
    // the printable area at the printer's resolution, with the legend under
    // the plot, four names a row, each whole (the screen leaves it to the
    // windows' own legend frames). False when the printer would not start.
    bool Print(QPrinter &printer, QPageLayout::Orientation orientation);
    // The page as Print draws it, into the rectangle of any painter.
    void Draw_Page(QCPPainter &painter, const QRectF &page);

private:
    void Apply_Overlay();
    void Apply_Set_Colour(int set);
    void Rebuild_Sets();
    bool Apply_X_Ticks();
    // The ticks again if anything they follow changed since they were set.
    void Update_X_Ticks();
    void Apply_Range();
    void Apply_Y_Axis();
    QCPGraph *Graph_Of(int set) const;

    Mode m_mode = Mode::Line;
    int m_sets = 1;
    int m_points = 1;
    std::array<int, Max_Sets + 1> m_colour{};
    std::array<QColor, Max_Sets + 1> m_rgb{}; // invalid: the palette colour
    std::array<QString, Max_Sets + 1> m_legend;
    std::array<QCPGraph *, Max_Sets + 1> m_graph{};
    std::array<QCPBars *, Max_Sets + 1> m_bars{};
    // Scatter points of each set (NaN: not given), sent at the redraw.
    std::array<QVector<QPointF>, Max_Sets + 1> m_xy;
    bool m_xyDirty = false;
    // Bar values of each set.
    std::array<double, Max_Sets + 1> m_barValue{};
    QVector<QString> m_xLabels;   // 1..points
    bool m_ticksDirty = true;
    int m_tickSpacing = 0;
    double m_yMin = 0, m_yMax = 100;
    int m_yDivisions = 10;
    double m_xMin = 0, m_xMax = 1;
    int m_xDivisions = 1;
    QStringList m_xTickTexts;
    Grid m_grid = Grid::None;
    int m_background = 15;
    int m_overlay = 0;
    int m_redraws = 0;
    bool m_frameDirty = true; // axes, ticks, titles, grid or chart colours
    bool m_dataDirty = true;  // the sets' data or colours
    QCPLayer *m_plotLayer = nullptr;
    QSharedPointer<QCPAxisTickerText> m_xTicker;
    QSharedPointer<QCPAxisTickerFixed> m_yTicker;
};
