#pragma once
// The trend plotter: up to eight pens sampled from Plot_Values into a sliding
// window of 120, 240 or 480 samples, drawn against the time of day.
//
// Timer1 samples at the chosen Plot Time's interval (the code that shows the
// window starts it, Hide_Panel stops it); Timer2 redraws once a second, and
// only after new samples. Each full window of samples is recorded, and a
// series stops after the chosen Number of Plots records. While it samples,
// however it began (Start, or the menu that showed the window), Start shows
// green and Stop light grey; once it stops after its last record, or by
// Stop, Start shows light grey and Stop light red again.
//
// A pen's legend caption (Pen_Caption) is the window's record of the pens in
// use: "Label2", the design caption, for a pen never assigned, "Not
// Allocated" for one freed. The legend shows the pens' names, and a blank
// for a pen never assigned.
#include "Mimic_Panel.h"

#include <QPageLayout>
#include <QTime>

#include <array>
#include <cstdint>
#include <functional>

class Line;
class Plot_Chart;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class GraphFrm : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 15734;
    static constexpr double Form_Height = 11025;
    static constexpr int Max_Points = 480;
    // Per cent beyond either end of the 0..100 scale that the plot shows.
    static constexpr double Pen_Margin = 2.0;
    // The caption of a pen never assigned.
    static inline const QString Never_Assigned = QStringLiteral("Label2");

    GraphFrm();

    // ---- State -------------------------------------------------------------------
    // Plot_Buffer[p][n]: sample p (1 oldest .. Points_Per_Pen newest) of pen n
    // (1..8) in per cent.
    std::array<std::array<int16_t, 9>, Max_Points + 1> Plot_Buffer{};
    int16_t Points_Per_Pen = 120;
    int16_t Channels_In_Use = 8;
    float Pen_Values[9] = {};
    int16_t New_Samples[9] = {};
    int16_t Sample_Count = 0;
    int16_t Plots_To_Record = 1;
    int16_t Plots_Done = 0;
    bool Plotter_Running = false;
    bool New_Data = false;
    QTime Last_Sample_Time{0, 0};
    QTime Axis_End_Time{0, 0};
    int Minute_Span[9] = {}; // seconds, 1..8 minutes
    // The legend caption of pens 1..8 (elements 0..7): what Start counts and
    // a history file records; Label2 shows it, blank when never assigned.
    std::array<QString, 8> Pen_Caption;

    // ---- Operations --------------------------------------------------------------
    // Sends the plot to the chart, labels the time axis and redraws.
    void Update_the_graph();
    // The chart's settings that follow Points_Per_Pen (a loaded history file).
    void Initialise_the_Graph();
    // Running: the set-up controls disabled and the history browser hidden.
    void Init_Plotter(bool running);
    // Records the plot as a history file in today's day folder of Plots, then
    // tells History_Recorder (a test's observer) when one is set.
    void Record_History();
    // Creates the day folder Plots_Folder/day; errors are ignored.
    void Make_Directory(const QString &day);
    static std::function<void(GraphFrm &)> &History_Recorder();

    // ---- History files -----------------------------------------------------------
    QString Plots_Folder;
    QString Plot_Date_Folder; // the day folder File_List shows, empty for Plots itself
    // The history file's name: title, a blank, the time; "/" and ":" blanks.
    QString History_File_Name() const;
    // The date as day folders and files write it: "15-Dec-26" in any locale.
    static QString Medium_Date(const QDate &date);
    // Day list and file list clicks.
    void Date_List_Click(const QString &day);
    void File_List_Click(const QString &file);
    // Reads a history file into the window; false (with its message) when the
    // file cannot be read or holds values out of range; the plot then stays.
    bool Load_History_File(const QString &path);
    // Fills Date_List with the day folders in name order.
    void List_Day_Folders();
    void Show_Files();
    // Pen i's (1..8) legend: its caption, which Label2 and the chart's legend
    // of set i show.
    void Set_Pen_Legend(int i, const QString &text);
    // What the legend shows for a caption: blank for a pen never assigned.
    static QString Shown_Legend(const QString &caption);

    // The handlers, public so that a test or a neighbouring window can press them.
    void Start_command_Click();
    void Stop_command_Click();
    void CmdSetup_Click();
    void Stop_plot_option_Click(int index);
    void Print_Graph(QPageLayout::Orientation orientation);
    void Exit_Click();
    // The redraw tick.
    void Timer2_Timer();

    // The Plot Time option selected, -1 when none.
    int Selected_Plot_Time() const;
    // Points and sampling interval (ms) of a Plot Time option; false for no option.
    static bool Plot_Time_Row(int index, int16_t &points, int &interval);
    // Graph colour number of pen 1..8.
    static int Pen_Colour_Number(int pen);

    // ---- Controls ----------------------------------------------------------------
    Plot_Chart *Graph1 = nullptr;
    QPushButton *Start_command = nullptr;
    QPushButton *Stop_command = nullptr;
    QPushButton *CmdSetup = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *cmdExit = nullptr;
    QLineEdit *Title_Text = nullptr;
    QMap<int, QRadioButton *> Plot_Time_option;
    std::array<QRadioButton *, 4> Stop_plot_option{};
    QGroupBox *LegendFrame = nullptr;
    std::array<QLabel *, 8> Label2{};
    std::array<Line *, 8> Line1{};
    QGroupBox *History_Frame = nullptr;
    QListWidget *Date_List = nullptr;
    QListWidget *File_List = nullptr;
    QLabel *Date_label = nullptr;
    QListWidget *dirList = nullptr;
    Timer *Timer2 = nullptr;

protected:
    void Form_Load() override;
    // The sampling tick.
    void Timer1_Timer() override;

private:
    void Build_Controls();
    void Send_Pen_Colours();
    void Send_Legend_Texts();
    void Clear_Plot();
    void Keep_Pens_In_Sight();
    // Whether pen n (1..8) has a name: a caption neither never assigned nor
    // "Not Allocated".
    bool Pen_Named(int n) const;
    // Whether pen n's line is drawn.
    bool Pen_Drawn(int n) const;
    void Show_Stopped();
    void Show_Running();
    QString Minutes_Before(int minutes) const;
    bool m_looksRunning = false;
};
