/*
 * Samples up to eight pens into a window of points that scrolls, draws it, and records full
 * windows as text files that can be loaded again. Timer1 shifts each new sample into Plot_Buffer
 * and raises New_Data; Timer2 looks at that flag once a second and redraws. Plot_Buffer,
 * Points_Per_Pen and Channels_In_Use are shared by sampling, drawing, recording and loading, and
 * count points and pens from 1. The window length must therefore be set before the buffer is
 * cleared or drawn. Start prepares all of this and enables Timer1 last, while a loaded file
 * replaces the plot only after it has been checked as a whole.
 */
#include "GraphFrm.h"

#include "BackColour.h"
#include "MessageBox.h"
#include "Paths.h"
#include "GraphTypes.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlotVars.h"
#include "Plot_Chart.h"
#include "Plot_History_File.h"
#include "ScreenPrint.h"
#include "StationState.h"
#include "VB.h"
#include "Window_State.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>


namespace {

const int32_t Light_Grey = RGB(192, 192, 192);
const int32_t Light_Red = RGB(255, 128, 128);
const int32_t Green = RGB(0, 255, 0);
// Also serves as a mark: Set_Pen_Legend knows a label with a chip by this back colour.
const int32_t Black_Chip = RGB(0, 0, 0);

// Pens 1..8: the chart's colour number and the legend's colour.
const int Pen_Colour[9] = {0, 0, 1, 2, 3, 4, 5, 6, 8};
// Element 0 is a filler, as pens count from 1. The legend's controls count from 0, so control i
// takes element i + 1.
const int32_t Legend_Colour[9] = {0,
                                  RGB(0, 0, 0),
                                  RGB(0, 0, 255),
                                  RGB(0, 255, 0),
                                  RGB(0, 255, 255),
                                  RGB(255, 0, 0),
                                  RGB(255, 0, 255),
                                  RGB(255, 255, 0),
                                  RGB(128, 128, 128)};

// Points times interval must equal the span in the caption, since the axis labels are worked out
// from it: 120 x 500 ms is 1 minute, 480 x 32000 ms is 256 minutes. A step of 0 marks the rows
// whose labels do not use it.
struct Plot_Time {
    int index;
    const char *caption;
    int16_t points;
    int interval; // ms
    int step;     // label step m in minutes at 480 points
};
// Top down as the group shows them; the index is the control-array index.
const Plot_Time Plot_Times[] = {
    {20, "1 minute", 120, 500, 0},
    {0, "2 minutes", 120, 1000, 0},
    {1, "4minutes", 240, 1000, 0},
    {2, "8 minutes", 480, 1000, 1},
    {3, "16 minutes", 480, 2000, 2},
    {4, "32 minutes", 480, 4000, 4},
    {5, "64 minutes   ( 1 hour )", 480, 8000, 8},
    {6, "128 minutes ( 2 hours )", 480, 16000, 16},
    {7, "256 minutes ( 4 hours )", 480, 32000, 32},
};
// In the order of the captions of Stop_plot_option in Build_Controls; the two lists must change
// together.
const int16_t Plots_Of_Option[4] = {1, 10, 100, 1000};

// WCAG's relative luminance and contrast ratio of two colours (1 to 21).
double Luminance(int32_t colour)
{
    // Undoes the sRGB gamma of one channel: 0 stays 0 and 255 becomes 1, so white has luminance 1
    // and black 0.
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(Red_Of(colour)) + 0.7152 * channel(Green_Of(colour))
           + 0.0722 * channel(Blue_Of(colour));
}

double Contrast(int32_t a, int32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour is always on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Searched rather than indexed, because the control indices are neither in order nor without gaps
// (20 stands first). An unknown index, such as the -1 of Selected_Plot_Time, gives null, which
// callers must test.
const Plot_Time *Plot_Time_Of(int index)
{
    for (const Plot_Time &t : Plot_Times)
        if (t.index == index)
            return &t;
    return nullptr;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, double left,
                    double top, double width, double height)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(caption);
    Place_Twips(b, left, top, width, height);
    return b;
}

QLabel *Text_Label(QWidget *parent, const char *name, int index, const QString &text,
                   double left, double top, double width, double height)
{
    auto *l = Make_Control<QLabel>(parent, QString::fromLatin1(name), index);
    l->setText(text);
    Place_Twips(l, left, top, width, height);
    return l;
}

} // namespace

// Creates no controls. The pointers that Build_Controls fills can be used only once Form_Load has
// run.
GraphFrm::GraphFrm()
    : Mimic_Panel(QStringLiteral("GraphFrm"), QStringLiteral("Graph_Plotter"), 500, Form_Width,
                  Form_Height)
{}

// One hook shared by all plotters, held in a function-local static and empty until somebody
// assigns it. Record_History calls it at the end of each recording, even when no file was written.
std::function<void(GraphFrm &)> &GraphFrm::History_Recorder()
{
    static std::function<void(GraphFrm &)> recorder;
    return recorder;
}

bool GraphFrm::Plot_Time_Row(int index, int16_t &points, int &interval)
{
    // On an unknown index the two outputs keep what the caller put in them; Start_command_Click
    // relies on that to keep its current sampling.
    const Plot_Time *t = Plot_Time_Of(index);
    if (!t)
        return false;
    points = t->points;
    interval = t->interval;
    return true;
}

int GraphFrm::Pen_Colour_Number(int pen)
{
    // A pen outside 1..8 gets 0, which is also the colour number of pen 1.
    return pen >= 1 && pen <= 8 ? Pen_Colour[pen] : 0;
}

// ---- Load ---------------------------------------------------------------------------

void GraphFrm::Build_Controls()
{
    QWidget *c = TamskStretch1;
    Graph1 = new Plot_Chart(c);
    Register_Control(Graph1, QStringLiteral("Graph1"));
    Place_Twips(Graph1, 120, 120, 11400, 7620);

    cmdExit = Button(c, "cmdExit", QStringLiteral("x"), 15180, 60, 375, 315);
    Start_command = Button(c, "Start_command", QStringLiteral("Start"), 11760, 480, 1815, 495);
    Stop_command = Button(c, "Stop_command", QStringLiteral("Stop"), 13740, 480, 1815, 495);
    CmdSetup = Button(c, "CmdSetup", QStringLiteral("Set Up"), 11760, 1080, 1815, 495);
    Command3 = Button(c, "Command3", QStringLiteral("Exit"), 13740, 1080, 1815, 495);
    Command1 = Button(c, "Command1", QStringLiteral("Print Landscape"), 11760, 1680, 1815, 495);
    Command2 = Button(c, "Command2", QStringLiteral("Print Portrait"), 13740, 1680, 1815, 495);

    auto *timeFrame = Make_Control<QGroupBox>(c, QStringLiteral("Frame1"));
    timeFrame->setTitle(QStringLiteral("Plot Time"));
    Place_Twips(timeFrame, 11760, 2280, 3795, 3060);
    int row = 0;
    for (const Plot_Time &t : Plot_Times) {
        // No click is connected to these buttons. The choice takes effect when Start reads it,
        // although the axis labels also consult it at each redraw.
        auto *o = Make_Control<QRadioButton>(timeFrame, QStringLiteral("Plot_Time_option"),
                                             t.index);
        o->setText(QString::fromLatin1(t.caption));
        Place_Twips(o, 120, 300 + row++ * 300, 3555, 285);
        Set_BackColor(o, Background_Colour);
        // Stored under the control index and not under the row, so the first button shown is found
        // at 20.
        Plot_Time_option.insert(t.index, o);
    }
    Plot_Time_option[20]->setChecked(true);

    auto *plotsFrame = Make_Control<QGroupBox>(c, QStringLiteral("Frame2"));
    plotsFrame->setTitle(QStringLiteral("Number of Plots"));
    Place_Twips(plotsFrame, 11760, 5400, 3795, 660);
    static const char *const Plots_Captions[4] = {"1", "10", "100", "1000"};
    for (int i = 0; i < 4; ++i) {
        auto *o = Make_Control<QRadioButton>(plotsFrame, QStringLiteral("Stop_plot_option"), i);
        o->setText(QString::fromLatin1(Plots_Captions[i]));
        Place_Twips(o, 120 + i * 900, 300, 885, 285);
        Set_BackColor(o, Background_Colour);
        connect(o, &QRadioButton::clicked, this, [this, i] { Stop_plot_option_Click(i); });
        Stop_plot_option[i] = o;
    }
    // Checking a button in code does not emit clicked, so the handler does not run here and
    // Form_Load sets Plots_To_Record to 1 itself.
    Stop_plot_option[0]->setChecked(true);

    Text_Label(c, "Label1", -1, QStringLiteral("New Plot Title"), 11760, 6150, 3795, 255);
    Title_Text = Make_Control<QLineEdit>(c, QStringLiteral("Title_Text"));
    Title_Text->setText(QStringLiteral("Title"));
    Place_Twips(Title_Text, 11760, 6420, 3795, 315);
    Set_BackColor(Title_Text, Background_Colour);

    History_Frame = Make_Control<QGroupBox>(c, QStringLiteral("History_Frame"));
    Place_Twips(History_Frame, 11760, 6840, 3795, 4020);
    Text_Label(History_Frame, "Label3", -1, QStringLiteral("Previous Plots"), 120, 120, 3555, 255);
    Text_Label(History_Frame, "Label4", -1, QStringLiteral("Date"), 120, 420, 1500, 255);
    Date_List = Make_Control<QListWidget>(History_Frame, QStringLiteral("Date_List"));
    Place_Twips(Date_List, 120, 690, 3555, 1200);
    Set_BackColor(Date_List, Background_Colour);
    File_List = Make_Control<QListWidget>(History_Frame, QStringLiteral("File_List"));
    Place_Twips(File_List, 120, 1980, 3555, 1320);
    Set_BackColor(File_List, Background_Colour);
    Text_Label(History_Frame, "Label5", -1, QStringLiteral("Plotted On:"), 120, 3420, 1200, 255);
    Date_label = Text_Label(History_Frame, "Date_label", -1, QString(), 1380, 3420, 2295, 255);
    dirList = Make_Control<QListWidget>(c, QStringLiteral("dirList"));
    Place_Twips(dirList, 11760, 10500, 1200, 300);
    // Never shown: it holds the full paths of the day folders in the same order as the names in
    // Date_List.
    dirList->hide();

    LegendFrame = Make_Control<QGroupBox>(c, QStringLiteral("LegendFrame"));
    LegendFrame->setTitle(QStringLiteral("Legend"));
    Place_Twips(LegendFrame, 120, 7860, 11400, 3000);
    for (int i = 0; i < 8; ++i) {
        // Two columns of four, filled downwards. Control 5 falls in column 1, row 1: left 5880,
        // top 990.
        const double left = 240 + (i / 4) * 5640, top = 360 + (i % 4) * 630;
        Line1[i] = Make_Control<Line>(LegendFrame, QStringLiteral("Line1"), i);
        Line1[i]->setEnds(left, top + 150, left + 720, top + 150);
        Line1[i]->setBorderColor(Legend_Colour[i + 1]);
        Line1[i]->setBorderWidth(5);
        Label2[i] = Text_Label(LegendFrame, "Label2", i, QString(), left + 900, top, 4500, 315);
        Set_ForeColor(Label2[i], Legend_Colour[i + 1]);
        // Each name in its pen's colour, on the frame where that reads well
        // (black, blue) and on black where it does not (green, cyan, yellow,
        // red, magenta, grey on the pale frame): whichever contrasts more.
        // The chip stands behind a name only (Set_Pen_Legend).
        if (Contrast(Legend_Colour[i + 1], Black_Chip)
            > Contrast(Legend_Colour[i + 1], Background_Colour)) {
            Set_BackStyle(Label2[i], Back_Style::Transparent);
            Set_BackColor(Label2[i], Black_Chip);
        }
        Label2[i]->setIndent(4);
        // Not the same as "Not Allocated": both count as unnamed, but this value shows as an empty
        // legend while the other is shown as text.
        Pen_Caption[i] = Never_Assigned;
    }

    Timer2 = new Timer(this);
    Register_Control(Timer2, QStringLiteral("Timer2"));
    // Redrawing runs apart from sampling. At 500 ms per sample about two samples share one redraw,
    // and at slow rates the ticks without new data do nothing.
    Timer2->setInterval(1000);
    Timer2->setEnabled(true);

    connect(Timer2, &Timer::fired, this, &GraphFrm::Timer2_Timer);
    connect(Start_command, &QPushButton::clicked, this, &GraphFrm::Start_command_Click);
    connect(Stop_command, &QPushButton::clicked, this, &GraphFrm::Stop_command_Click);
    connect(CmdSetup, &QPushButton::clicked, this, &GraphFrm::CmdSetup_Click);
    connect(Command1, &QPushButton::clicked, this,
            [this] { Print_Graph(QPageLayout::Landscape); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { Print_Graph(QPageLayout::Portrait); });
    connect(Command3, &QPushButton::clicked, this, &GraphFrm::Exit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &GraphFrm::Exit_Click);
}

void GraphFrm::Form_Load()
{
    // First of all, because the steps below work on the controls it makes.
    Build_Controls();
    Show_Stopped();

    // 120 points go with the "1 minute" button that Build_Controls checked and with the 500 ms set
    // below: 120 x 500 ms = 60 s.
    Points_Per_Pen = 120;
    Channels_In_Use = 8;
    Plots_To_Record = 1;
    Plots_Done = 0;
    Init_Plotter(false);
    // The option selected at load is "1 minute": its sampling, so that a plot
    // started by showing the window spans what its labels say.
    Timer1->setInterval(500);

    Graph1->Set_Mode(Plot_Chart::Mode::Line);
    Graph1->Set_Points(Points_Per_Pen);
    Graph1->Set_Sets(8);
    Graph1->Set_Y_Title(QStringLiteral("%"));
    Send_Pen_Colours();
    Graph1->Set_X_Tick_Spacing(10);
    for (auto &point : Plot_Buffer)
        point.fill(0);
    Graph1->Clear_Data(0);
    Graph1->Set_Y_Axis(0, 100, 10);
    // Comes after Set_Y_Axis, here and in Start_command_Click, so that the widened range is the
    // one that stays.
    Keep_Pens_In_Sight();
    Graph1->Set_X_Title(Format_Date(QDateTime::currentDateTime(), QStringLiteral("dd/mm/yyyy")));
    Graph1->Redraw();
    Update_the_graph();

    for (int k = 1; k <= 8; ++k)
        Minute_Span[k] = k * 60;
    // History browser: Plots (made when missing), its first day folder shown.
    Plots_Folder = Paths::Install_File(QStringLiteral("Plots"));
    QDir().mkpath(Plots_Folder);
    // The list must be filled before its first entry is taken as the current day, and the current
    // day set before Show_Files reads it.
    List_Day_Folders();
    // The first folder in name order. With no day folder the name stays empty, and Show_Files then
    // lists the files directly in Plots.
    Plot_Date_Folder = Date_List->count() > 0 ? Date_List->item(0)->text() : QString();
    Date_label->setText(Plot_Date_Folder);
    Show_Files();
    connect(Date_List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Date_List_Click(item->text()); });
    connect(File_List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { File_List_Click(item->text()); });

    // A plotter loaded afresh shows the pens the channel table assigns, so
    // that Start samples them without another visit to the chooser.
    if (Plot_Legends_Written)
        for (int i = 1; i <= 8; ++i)
            Set_Pen_Legend(i, Channel_Legend(i));
}

void GraphFrm::Set_Pen_Legend(int i, const QString &text)
{
    if (i < 1 || i > 8)
        return;
    // The caption is kept as given, because Record_History writes it and Pen_Named judges it; only
    // the label and the chart get the shown form.
    Pen_Caption[i - 1] = text;
    QLabel *label = Label2[i - 1];
    const QString shown = Shown_Legend(text);
    label->setText(shown);
    // Only labels given the black back colour in Build_Controls take part. An empty name turns the
    // chip transparent, so no black bar is left standing in the legend.
    if (Has_BackColor(label) && Get_BackColor(label) == Black_Chip)
        Set_BackStyle(label, shown.isEmpty() ? Back_Style::Transparent : Back_Style::Opaque);
    Graph1->Set_Legend_Text(i, Shown_Legend(text));
}

QString GraphFrm::Shown_Legend(const QString &caption)
{
    return caption == Never_Assigned ? QString() : caption;
}

// ---- The chart ------------------------------------------------------------------------

bool GraphFrm::Pen_Named(int n) const
{
    // No range check is made here: n must be 1..8. Pen_Drawn tests its own n before it calls this.
    const QString &caption = Pen_Caption[n - 1];
    return caption != Never_Assigned && caption != QLatin1String("Not Allocated");
}

bool GraphFrm::Pen_Drawn(int n) const
{
    // In use, and with a variable (a pen of the chooser or of the graph
    // set-up) or a name (a pen of a loaded plot).
    if (n < 1 || n > Channels_In_Use)
        return false;
    // Pen_Channels counts from 0, so pen n is element n - 1. A loaded plot may have a name without
    // a variable number, hence the second test.
    return Pen_Channels[n - 1] >= 1 || Pen_Named(n);
}

void GraphFrm::Keep_Pens_In_Sight()
{
    // The scale reads 0 to 100 %, and the plot reaches a little beyond, so
    // that a pen at 0 % does not lie on the time axis, nor one at 100 % on
    // the frame, unseen.
    Graph1->yAxis->setRange(-Pen_Margin, 100 + Pen_Margin);
}

void GraphFrm::Send_Pen_Colours()
{
    for (int n = 1; n <= 8; ++n)
        Graph1->Set_Colour(n, Pen_Colour[n]);
}

void GraphFrm::Send_Legend_Texts()
{
    for (int n = 1; n <= 8; ++n)
        Graph1->Set_Legend_Text(n, Shown_Legend(Pen_Caption[n - 1]));
}

// Clears only the points of the present window, so Points_Per_Pen must already have its new value
// when a run starts.
void GraphFrm::Clear_Plot()
{
    for (int n = 1; n <= 8; ++n)
        for (int p = 1; p <= Points_Per_Pen; ++p)
            Plot_Buffer[p][n] = 0;
    Graph1->Clear_Data(0);
}

int GraphFrm::Selected_Plot_Time() const
{
    for (auto it = Plot_Time_option.cbegin(); it != Plot_Time_option.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    // No button checked. Plot_Time_Of finds no row for -1, so the callers fall back to their
    // defaults.
    return -1;
}

// With the axis ending at 00:01:00, two minutes before is 23:59:00. An invalid end time gives an
// empty label.
QString GraphFrm::Minutes_Before(int minutes) const
{
    // QTime counts modulo 24 hours.
    return Axis_End_Time.addSecs(-60 * minutes).toString(QStringLiteral("hh:mm:ss"));
}

void GraphFrm::Update_the_graph()
{
    const int points = Points_Per_Pen;
    for (int n = 1; n <= Channels_In_Use; ++n)
        for (int p = 1; p <= points; ++p)
            Graph1->Set_Data(n, p, Plot_Buffer[p][n]);
    // Only the pens that plot something are drawn: the zeros of the others
    // would lie over a pen at 0 % and hide it.
    for (int n = 1; n <= 8; ++n)
        if (QCPGraph *pen = Graph1->graph(n - 1); pen && pen->visible() != Pen_Drawn(n))
            pen->setVisible(Pen_Drawn(n));

    // Label positions depend on the window length, so those of a former length have to go before
    // the new ones are set.
    Graph1->Clear_X_Labels();
    const int option = Selected_Plot_Time();
    // Two options have 120 points. Only the selected button tells the one-minute window, whose
    // middle would be half a minute and stays blank, from the two-minute one.
    if (points == 120 && option == 20) {
        Graph1->Set_X_Label(120, Minutes_Before(0));
        Graph1->Set_X_Label(60, QString());
        Graph1->Set_X_Label(1, Minutes_Before(1));
    } else if (points == 120) {
        Graph1->Set_X_Label(120, Minutes_Before(0));
        Graph1->Set_X_Label(60, Minutes_Before(1));
        Graph1->Set_X_Label(1, Minutes_Before(2));
    } else if (points == 240) {
        // The newest sample is at point 240 and each 60 points are one minute. The last step would
        // land on point 0, which does not exist, so point 1 takes that label.
        for (int k = 0; k <= 4; ++k)
            Graph1->Set_X_Label(k < 4 ? 240 - 60 * k : 1, Minutes_Before(k));
    } else if (points == 480) {
        const Plot_Time *t = Plot_Time_Of(option);
        // Sixty points span m minutes: with "32 minutes" a sample comes every 4 s, so the labels
        // are 4 minutes apart and reach back 32. Without a usable row the step is 1.
        const int m = t && t->step > 0 ? t->step : 1;
        for (int k = 0; k <= 8; ++k)
            Graph1->Set_X_Label(k < 8 ? 480 - 60 * k : 1, Minutes_Before(k * m));
    }
    Graph1->Redraw();
}

void GraphFrm::Initialise_the_Graph()
{
    Graph1->Set_Points(Points_Per_Pen);
    Graph1->Set_Mode(Plot_Chart::Mode::Line);
    // Ticks must fall on the labels, which stand 60 points apart: 120 gives 10 and 240 gives 20,
    // but 480 / 12 = 40 would miss them, so 30 is used.
    Graph1->Set_X_Tick_Spacing(Points_Per_Pen == 480 ? 30 : Points_Per_Pen / 12);
}

// Locks or frees the settings and hides the history while a run is on. It does not touch Timer1;
// callers start and stop the sampling themselves.
void GraphFrm::Init_Plotter(bool running)
{
    Plotter_Running = running;
    // Seen as const, so that the loop does not make the shared Qt container copy itself.
    for (QRadioButton *o : std::as_const(Plot_Time_option))
        o->setEnabled(!running);
    for (QRadioButton *o : Stop_plot_option)
        o->setEnabled(!running);
    Title_Text->setEnabled(!running);
    CmdSetup->setEnabled(!running);
    History_Frame->setVisible(!running);
}

namespace {
// Quotation marks inside the text are not doubled. A title that contains one never gets this far,
// as Record_History refuses it.
QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A title character no file name may hold: writing would fail or leave the
// day folder.
bool Bad_Title_Character(QChar c)
{
    // The slash and the colon are not listed, because History_File_Name has already turned them
    // into blanks.
    return c.unicode() < 32 || QStringLiteral("\\*?\"<>|").contains(c);
}

const QString File_Error = QStringLiteral("File Error");
} // namespace

QString GraphFrm::Medium_Date(const QDate &date)
{
    // The C locale keeps the month names English on any station, so day folders are named alike
    // whatever the regional settings.
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
}

QString GraphFrm::History_File_Name() const
{
    // Uses the time of the last sample, not of the recording. The title "A/B" with a last sample
    // at 10:23:45 gives "A B 10 23 45".
    QString name = Title_Text->text() + QLatin1Char(' ')
                   + Last_Sample_Time.toString(QStringLiteral("hh:mm:ss"));
    name.replace(QLatin1Char('/'), QLatin1Char(' '));
    name.replace(QLatin1Char(':'), QLatin1Char(' '));
    return name;
}

void GraphFrm::Record_History()
{
    const QString name = History_File_Name();
    const QString today = Medium_Date(QDate::currentDate());
    // The trimmed tests matter when the time adds nothing: a blank title would then name no file,
    // and a dot or two would name a folder.
    if (std::any_of(name.begin(), name.end(), Bad_Title_Character) || name.trimmed().isEmpty()
        || name.trimmed() == QLatin1String(".") || name.trimmed() == QLatin1String("..")) {
        MsgBox(QStringLiteral("Bad characters in the Title,\r\nplease retry with a better Title."),
               MsgButtons::OK, MsgIcon::Exclamation, File_Error);
    } else {
        // Made again at each recording, since a run that passes midnight needs a folder Start did
        // not create.
        Make_Directory(today);
        QStringList lines;
        // The order is the file format: title, date, points, pens, eight legends, plot time
        // option, samples, end time. That is 14 lines plus pens x points, so 3 pens of 120 points
        // make 374 lines.
        lines << Quoted(Title_Text->text()) << Quoted(today) << QString::number(Points_Per_Pen)
              << QString::number(Channels_In_Use);
        for (int i = 0; i < 8; ++i)
            lines << Quoted(Pen_Caption[i]);
        lines << QString::number(Selected_Plot_Time());
        // Pen by pen, each from its oldest point to its newest. Load_History_File computes its
        // sample index from this same order.
        for (int n = 1; n <= Channels_In_Use; ++n)
            for (int p = 1; p <= Points_Per_Pen; ++p)
                lines << QString::number(Plot_Buffer[p][n]);
        lines << QLatin1Char('#') + Last_Sample_Time.toString(QStringLiteral("hh:mm:ss"))
                     + QLatin1Char('#');
        const QString path = Plots_Folder + QLatin1Char('/') + today + QLatin1Char('/') + name;
        if (!Write_Latin1_Lines(path, lines)) {
            const QFileInfo folder(QFileInfo(path).absolutePath());
            const QString reason = !folder.isDir()      ? QStringLiteral("the day folder could not be made")
                                   : !folder.isWritable() ? QStringLiteral("the folder is not writable")
                                                          : QStringLiteral("the file could not be written");
            // Whatever part was written is removed, so that the file list does not offer a plot
            // that is cut short.
            QFile::remove(path);
            MsgBox(QStringLiteral("The plot could not be recorded: ")
                       + QDir::toNativeSeparators(path) + QStringLiteral(" (") + reason
                       + QLatin1Char(')'),
                   MsgButtons::OK, MsgIcon::Exclamation, File_Error);
        }
        Show_Files();
    }
    // Calling an empty std::function would throw, so the hook is tested first.
    if (History_Recorder())
        History_Recorder()(*this);
}

void GraphFrm::Make_Directory(const QString &day)
{
    // mkdir also returns false when the folder exists, so the result is not used. A folder that
    // really could not be made shows up when Record_History writes.
    QDir(Plots_Folder).mkdir(day);
}

void GraphFrm::List_Day_Folders()
{
    Date_List->clear();
    dirList->clear();
    const QStringList days =
        QDir(Plots_Folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &day : days) {
        // Both lists get an entry in the same pass, so the same row stands for the same day in
        // each.
        dirList->addItem(Plots_Folder + QLatin1Char('/') + day);
        Date_List->addItem(day);
    }
}

void GraphFrm::Show_Files()
{
    File_List->clear();
    const QString folder =
        Plot_Date_Folder.isEmpty() ? Plots_Folder : Plots_Folder + QLatin1Char('/') + Plot_Date_Folder;
    File_List->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
}

void GraphFrm::Date_List_Click(const QString &day)
{
    Date_label->setText(day);
    // Must be set before Show_Files, which builds its path from it.
    Plot_Date_Folder = day;
    Show_Files();
}

void GraphFrm::File_List_Click(const QString &file)
{
    // Loading would overwrite the buffer, the window length and the pen count that the running
    // plot is sampling into.
    if (Plotter_Running)
        return;
    const QString folder =
        Plot_Date_Folder.isEmpty() ? Plots_Folder : Plots_Folder + QLatin1Char('/') + Plot_Date_Folder;
    Load_History_File(folder + QLatin1Char('/') + file);
}

// The loader copies the points into Plot_Buffer without a limit of its own, so the reader's limit
// must be the buffer's.
static_assert(Plot_History_Max_Points == GraphFrm::Max_Points);

bool GraphFrm::Load_History_File(const QString &path)
{
    // Read into a separate record first: on either error below the function returns false and the
    // plot on the screen stays as it was.
    Plot_History h;
    const Plot_History_Read read = Read_Plot_History(path, h);
    if (read == Plot_History_Read::Longer) {
        MsgBox(QStringLiteral("The plot file %1 is longer than its header says (%2 pens of %3 "
                              "points): it is not loaded.")
                   .arg(QFileInfo(path).fileName())
                   .arg(h.Pens)
                   .arg(h.Points),
               MsgButtons::OK, MsgIcon::Exclamation, File_Error);
        return false;
    }
    // The option must have a row, because the button is later looked up by it and a missing one
    // would give a null pointer.
    if (read != Plot_History_Read::Read || !Plot_Time_Of(h.Option)) {
        MsgBox(QStringLiteral("The plot file could not be read: ") + QFileInfo(path).fileName(),
               MsgButtons::OK, MsgIcon::Exclamation, File_Error);
        return false;
    }

    // The whole file is good: it replaces the plot.
    const int points = h.Points;
    const int pens = h.Pens;
    Points_Per_Pen = static_cast<int16_t>(points);
    // Only the pens the file holds are in use now; Update_the_graph sends no others to the chart.
    Channels_In_Use = static_cast<int16_t>(pens);
    for (int i = 0; i < 8; ++i)
        Set_Pen_Legend(i + 1, h.Legends[size_t(i)]);
    // Done before the redraw, which takes the spacing of the time labels from the checked button.
    Plot_Time_option.value(h.Option)->setChecked(true);
    Initialise_the_Graph();
    // The samples lie in one row, counted from 0: with 120 points, pen 2's first point is element
    // 120.
    for (int n = 1; n <= pens; ++n)
        for (int p = 1; p <= points; ++p)
            Plot_Buffer[p][n] = h.Samples[size_t(n - 1) * points + (p - 1)];
    for (int n = pens + 1; n <= 8; ++n)
        for (int p = 1; p <= points; ++p) {
            // Pens beyond the file are cleared in the chart as well, because Update_the_graph
            // skips them and their old curves would remain there.
            Plot_Buffer[p][n] = 0;
            Graph1->Set_Data(n, p, 0);
        }
    // The labels count back from the recorded end, so a loaded plot shows the times at which it
    // was sampled.
    Axis_End_Time = h.End;
    // The loaded window is full: the next record comes after a whole window
    // of new samples, whatever was counted before.
    Sample_Count = 0;
    Graph1->Set_X_Title(h.Title + QStringLiteral("  ") + h.Date);
    Update_the_graph();
    return true;
}

// ---- Ticks ------------------------------------------------------------------------------

void GraphFrm::Timer1_Timer()
{
    // Sampling, whether Start or the menu that showed the window began it.
    if (!m_looksRunning)
        Show_Running();
    Get_Pen_Values(Pen_Values, 8);
    // The buffer holds whole numbers, so each pen value is rounded here, a half going to the even
    // neighbour.
    for (int i = 1; i <= 8; ++i)
        New_Samples[i] = static_cast<int16_t>(Round_Half_Even(Pen_Values[i]));
    const int points = Points_Per_Pen;
    for (int n = 1; n <= Channels_In_Use; ++n) {
        // Moves every point one place to the left. Going upwards, each place takes its neighbour
        // before that is overwritten; downwards the newest value would spread over the window. The
        // freed last point takes the new sample.
        for (int p = 1; p < points; ++p)
            Plot_Buffer[p][n] = Plot_Buffer[p + 1][n];
        Plot_Buffer[points][n] = New_Samples[n];
    }
    Last_Sample_Time = QTime::currentTime();
    // Kept apart from Last_Sample_Time: loading a file moves the end of the axis, but not the time
    // that names the next recording.
    Axis_End_Time = Last_Sample_Time;
    New_Data = true;

    // A count that reaches or passes the window's length records, so that a
    // count above a shorter window never waits for the counter to wrap.
    const int count = Sample_Count + 1;
    // The sample that fills the window is the one that records: with 120 points, the 120th.
    if (count < Points_Per_Pen) {
        Sample_Count = static_cast<int16_t>(count);
        return;
    }
    // Starting again from 0 makes successive recordings cover successive windows that do not
    // overlap.
    Sample_Count = 0;
    Record_History();
    // With "10" chosen, the tenth recording stops the sampling and frees the settings; until then
    // the plot simply runs on.
    if (++Plots_Done == Plots_To_Record) {
        Timer1->setEnabled(false);
        Plots_Done = 0;
        Init_Plotter(false);
        Show_Stopped();
    }
}

void GraphFrm::Timer2_Timer()
{
    if (!New_Data)
        return;
    // One flag stands for any number of samples since the last look, so they are drawn together.
    New_Data = false;
    Update_the_graph();
}

// ---- Buttons ----------------------------------------------------------------------------

void GraphFrm::Show_Stopped()
{
    Set_BackColor(Start_command, Light_Grey);
    Set_BackColor(Stop_command, Light_Red);
    // Records only how the buttons look. Whether the settings are locked is Plotter_Running, which
    // Init_Plotter keeps.
    m_looksRunning = false;
}

void GraphFrm::Show_Running()
{
    Set_BackColor(Start_command, Green);
    Set_BackColor(Stop_command, Light_Grey);
    m_looksRunning = true;
}

void GraphFrm::Start_command_Click()
{
    Send_Legend_Texts();
    Show_Running();
    // Becomes the highest named pen, not the number of named pens: with names on pens 1 and 4 it
    // is 4, so that pen 4 is sampled too. With no name at all it stays 0.
    Channels_In_Use = 0;
    for (int n = 1; n <= 8; ++n) {
        if (Pen_Named(n))
            Channels_In_Use = static_cast<int16_t>(n);
    }
    // The history turns to today's folder, made if missing, so the files of this run appear in the
    // list shown afterwards.
    Plot_Date_Folder = Medium_Date(QDate::currentDate());
    Make_Directory(Plot_Date_Folder);
    Date_label->setText(Plot_Date_Folder);
    List_Day_Folders();
    Show_Files();
    Init_Plotter(true);
    // Preset with the present values, because Plot_Time_Row leaves them alone when it finds no
    // row.
    int16_t points = Points_Per_Pen;
    int interval = Timer1->Interval();
    if (Plot_Time_Row(Selected_Plot_Time(), points, interval)) {
        Points_Per_Pen = points;
        Timer1->setInterval(interval);
    }
    Sample_Count = 0;
    Plots_Done = 0;

    // Needs the new Points_Per_Pen, as does the clearing after it.
    Initialise_the_Graph();
    Clear_Plot();
    Graph1->Set_Y_Axis(0, 100, Graph1->Y_Divisions());
    Keep_Pens_In_Sight();
    Graph1->Set_X_Title(Format_Date(QDateTime::currentDateTime(), QStringLiteral("dd-mmm-yy")));
    Graph1->Redraw();
    Update_the_graph();
    // Last of all, so that the first sample meets a cleared buffer of the right length and a count
    // of 0.
    Timer1->setEnabled(true);
}

void GraphFrm::Stop_command_Click()
{
    Init_Plotter(false);
    Show_Stopped();
    // A window that is not full is recorded too. Stopped after 30 of the first 120 samples, points
    // 91 to 120 hold them and points 1 to 90 the zeros left by Clear_Plot.
    Record_History();
    Timer1->setEnabled(false);
    Sample_Count = 0;
    Plots_Done = 0;
}

void GraphFrm::CmdSetup_Click()
{
    Send_Pen_Colours();
    Send_Legend_Texts();
    // The curves are dropped before the pens are chosen anew, while the legends keep their names
    // until the chooser changes them.
    Clear_Plot();
    Graph1->Set_X_Title(QString());
    Update_the_graph();
    const QString chooser = QStringLiteral("frm_PlotVars");
    // Where no chooser is registered, the button only clears the plot.
    if (Panel_Registered(chooser)) {
        Show_In_Front(Load_Panel(chooser));
    }
}

void GraphFrm::Stop_plot_option_Click(int index)
{
    // Takes effect at the next comparison in Timer1_Timer. An index outside the table leaves the
    // number as it was.
    if (index >= 0 && index < 4)
        Plots_To_Record = Plots_Of_Option[index];
}

void GraphFrm::Print_Graph(QPageLayout::Orientation orientation)
{
    // The orientation goes to the document and to the chart alike, so that the page and the
    // drawing on it agree; the chart's own result is passed back to Print_Document.
    Print_Document(QStringLiteral("graph"), QStringLiteral("Graph"), orientation,
                   [this, orientation](QPrinter &printer) {
                       return Graph1->Print(printer, orientation);
                   });
}

void GraphFrm::Exit_Click()
{
    Unload_Window(this);
}
