/*
 * Builds the chooser window, fills it from a caption file and a catalogue file, and turns clicks
 * into edits of the module-level channel table. The text of SelectedVar links the parts: clicks in
 * the lists write it, Enter and Clear act on it, and the tick works out from its leading number
 * which of the two buttons is enabled. The load has a fixed order: the controls must exist before
 * the captions are written to them, and the catalogue must be parsed before its groups are listed.
 * Each button that edits the table runs the tick at once, which also redraws the channel list.
 */
#include "frm_PlotVars.h"

#include "BackColour.h"
#include "Controls.h"
#include "GraphFrm.h"
#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "PlantTables.h"
#include "PlotVars.h"
#include "StationState.h"
#include "VB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {
// The emptied selection box.
const QString Blank_Box(50, QLatin1Char(' '));
const QString Chooser_Title = QStringLiteral("Plot variables ");
// The captions of the window, the four labels and the four buttons.
constexpr int Caption_Lines = 9;

// Both file readers report through here and then carry on, so a bad file costs captions or
// variables but does not stop the window from loading.
void File_Error(const QString &text)
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("File Error"));
}

// The lines of the text file read last that were read whole: those before
// its first line that is not text, and not a last line that ends without a
// line end before the lines a reader needs (cut short).
int Whole_Text_Lines(int needed)
{
    const Text_File_Facts &f = Last_Text_File;
    // Text_File_Lines is counted from 1 and entry 0 holds no line, so the highest usable line
    // number is its size less one.
    int whole = std::min(f.Lines, int(Text_File_Lines.size()) - 1);
    if (f.First_Binary_Line != 0)
        whole = std::min(whole, f.First_Binary_Line - 1);
    else if (!f.Last_Line_Ended && f.Lines < needed)
        whole = std::min(whole, f.Lines - 1);
    return whole;
}

// Rows of the channel list in twips, so that each key line is level with its row.
constexpr double List_Top = 1380;
// The list's height, the size hint of its rows and the positions of the key lines are worked out
// from this value, so change it here and not in one of those places.
constexpr double Row_Height = 285;
constexpr double List_Border = 45;

// The pens' colours, as the plotter's legend shows them.
const int32_t Key_Colour[8] = {RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(0, 255, 0),
                               RGB(0, 255, 255), RGB(255, 0, 0),   RGB(255, 0, 255),
                               RGB(255, 255, 0), RGB(128, 128, 128)};

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, double left,
                    double top, double width, double height)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(caption);
    Place_Twips(b, left, top, width, height);
    return b;
}

// Makes a label of fixed height, 255 twips. Callers keep the pointer just for the four labels
// whose text the caption file can replace.
QLabel *Caption_Label(QWidget *parent, const char *name, const QString &text, double left,
                      double top, double width)
{
    auto *l = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    l->setText(text);
    Place_Twips(l, left, top, width, 255);
    return l;
}
} // namespace

// No control is made here. The pointers stay null until Form_Load has run, so the click handlers
// and the tick must not be called before it.
frm_PlotVars::frm_PlotVars()
    : Companion_Window(QStringLiteral("frm_PlotVars"), Chooser_Title, Refresh_Interval,
                       Form_Width, Form_Height)
{}

void frm_PlotVars::Build_Controls()
{
    auto *frame = Make_Control<QGroupBox>(TamskStretch1, QStringLiteral("Frame1"));
    Place_Twips(frame, 60, 60, Form_Width - 120, Form_Height - 120);

    Label4 = Caption_Label(frame, "Label4", QStringLiteral("Selected Variable"), 120, 120, 3000);
    SelectedVar = Make_Control<QLineEdit>(frame, QStringLiteral("SelectedVar"));
    Place_Twips(SelectedVar, 120, 390, 5640, 345);
    EnterCommand = Button(frame, "EnterCommand", QStringLiteral("Enter"), 5880, 375, 1095, 375);
    ClearCommand = Button(frame, "ClearCommand", QStringLiteral("Clear"), 8280, 375, 1095, 375);
    ClearCommand->setToolTip(QStringLiteral("Clear the Selected Action Only"));
    Check1 = Make_Control<QCheckBox>(frame, QStringLiteral("Check1"));
    Check1->setText(QStringLiteral("Thick Line"));
    Place_Twips(Check1, 5880, 810, 1500, 285);

    Label3 = Caption_Label(frame, "Label3", QStringLiteral("Variables to Plot"), 120,
                           List_Top - 270, 3000);
    ActiveVarList = Make_Control<QListWidget>(frame, QStringLiteral("ActiveVarList"));
    QFont fixed(QStringLiteral("Courier New"));
    // The style hint makes Qt look for another typewriter font where Courier New is not installed.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(7.5);
    ActiveVarList->setFont(fixed);
    ActiveVarList->setUniformItemSizes(true);
    // The height below takes eight rows and both borders, 8 * 285 + 2 * 45 = 2370 twips. A scroll
    // bar would take room from the rows, and scrolling would move them away from their key lines.
    ActiveVarList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ActiveVarList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place_Twips(ActiveVarList, 120, List_Top, 7500, 8 * Row_Height + 2 * List_Border);
    for (int i = 0; i < 8; ++i) {
        // The middle of row i: 1380 + 45 + 142.5 = 1567.5 twips for the first row and 3562.5 for
        // the last.
        const double y = List_Top + List_Border + (i + 0.5) * Row_Height;
        Line1[i] = Make_Control<Line>(frame, QStringLiteral("Line1"), i);
        Line1[i]->setEnds(7680, y, 8160, y);
        Line1[i]->setBorderColor(Key_Colour[i]);
        Line1[i]->setBorderWidth(5);
    }

    ClearAll = Button(frame, "ClearAll", QStringLiteral("Clear All"), 8280, List_Top, 1095, 375);
    ClearAll->setToolTip(QStringLiteral("Clear All Actions that are currently entered"));
    Caption_Label(frame, "Label5", QStringLiteral("Sample Interval"), 8280, List_Top + 480, 1500);
    Combo2 = Make_Control<QComboBox>(frame, QStringLiteral("Combo2"));
    Place_Twips(Combo2, 8280, List_Top + 735, 1095, 315);
    Caption_Label(frame, "Label6", QStringLiteral("Grid Style"), 8280, List_Top + 1140, 1500);
    Combo1 = Make_Control<QComboBox>(frame, QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("none"));
    Place_Twips(Combo1, 8280, List_Top + 1395, 1095, 315);
    OK = Button(frame, "OK", QStringLiteral("OK"), 8280, List_Top + 1980, 1095, 375);

    const double listsTop = 4260;
    Label1 = Caption_Label(frame, "Label1", QStringLiteral("Variable Types"), 120, listsTop, 3000);
    VarTypes = Make_Control<QListWidget>(frame, QStringLiteral("VarTypes"));
    Place_Twips(VarTypes, 120, listsTop + 270, 3000, Form_Height - listsTop - 570);
    Label2 = Caption_Label(frame, "Label2", QStringLiteral("Description"), 3240, listsTop, 3000);
    Description = Make_Control<QListWidget>(frame, QStringLiteral("Description"));
    Place_Twips(Description, 3240, listsTop + 270, Form_Width - 3480 - 120,
                Form_Height - listsTop - 570);

    connect(EnterCommand, &QPushButton::clicked, this, &frm_PlotVars::EnterCommand_Click);
    connect(ClearCommand, &QPushButton::clicked, this, &frm_PlotVars::ClearCommand_Click);
    connect(ClearAll, &QPushButton::clicked, this, &frm_PlotVars::ClearAll_Click);
    connect(OK, &QPushButton::clicked, this, &frm_PlotVars::Exit_Click);
    // The handler takes a group index, so the clicked item is turned into its row. The two agree
    // because Form_Load adds the groups in the order of Plot_Group.
    connect(VarTypes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { VarTypes_Click(VarTypes->row(item)); });
    connect(Description, &QListWidget::itemClicked, this, &frm_PlotVars::Description_Click);
    connect(Description, &QListWidget::itemDoubleClicked, this,
            &frm_PlotVars::Description_DblClick);
    connect(ActiveVarList, &QListWidget::itemClicked, this, &frm_PlotVars::ActiveVarList_Click);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so setting
    // up the box in Form_Load does not bring up the grid message.
    connect(Combo1, &QComboBox::activated, this, &frm_PlotVars::Combo1_Click);
}

void frm_PlotVars::Form_Load()
{
    Build_Controls();
    // Blanks read as number 0, so the tick keeps Enter and Clear disabled until something is
    // selected.
    SelectedVar->setText(Blank_Box);
    Set_BackColor(VarTypes, Background_Colour);
    Set_BackColor(Description, Background_Colour);

    Read_Captions();
    Read_Catalogue();

    Combo1->addItems({QStringLiteral("none"), QStringLiteral("x-axis only"),
                      QStringLiteral("y-axis only"), QStringLiteral("both axes")});
    Combo1->setCurrentIndex(-1);
    VarTypes->clear();
    Description->clear();
    // The channel table outlives the window, so it may hold channels while the new list is still
    // empty. Marking it as changed gets the list filled, since Fill_Active_Var_List leaves the
    // list alone for an unchanged table.
    Plot_List_Changed = 255;
    for (const Plot_Group_Entry &g : Plot_Group)
        VarTypes->addItem(g.Name);
    Combo2->addItems({QStringLiteral("0.5 sec"), QStringLiteral("1 sec"), QStringLiteral("2 sec"),
                      QStringLiteral("5 sec"), QStringLiteral("10 sec"), QStringLiteral("20 sec"),
                      QStringLiteral("30 sec"), QStringLiteral("1 min")});
    Combo2->setCurrentIndex(1);
}

// Lines the chooser up with the left edge of GraphFrm if that panel is found; otherwise its left
// position is not touched here.
void frm_PlotVars::Place_Window()
{
    Set_Top(this, Mimic_Panel::Panel_Top());
    if (auto *g = Panel(QStringLiteral("GraphFrm")))
        Set_Left(this, Left_Of(g));
}

void frm_PlotVars::Read_Captions()
{
    // This path serves the messages; the reader itself is given the bare file name.
    const QString file = Paths::Install_File(QStringLiteral("text/E_PlotVars.txt"));
    int16_t failed = 0;
    Read_Text_File(QStringLiteral("PlotVars.txt"), failed);
    if (failed) {
        File_Error(QStringLiteral("The file ") + file
                   + QStringLiteral(" could not be read: the chooser keeps its own captions."));
        return;
    }
    // Only lines read whole become captions; the others keep the design's.
    const int whole = Whole_Text_Lines(Caption_Lines);
    // The order is that of the lines in the file: line k goes to entry k - 1. There must be
    // Caption_Lines entries, because calling an empty std::function throws.
    const std::function<void(const QString &)> caption[Caption_Lines] = {
        [this](const QString &t) { setWindowTitle(t); },
        [this](const QString &t) { Label1->setText(t); },
        [this](const QString &t) { Label2->setText(t); },
        [this](const QString &t) { Label3->setText(t); },
        [this](const QString &t) { Label4->setText(t); },
        [this](const QString &t) { EnterCommand->setText(t); },
        [this](const QString &t) { ClearCommand->setText(t); },
        [this](const QString &t) { ClearAll->setText(t); },
        [this](const QString &t) { OK->setText(t); }};
    for (int k = 1; k <= std::min(whole, Caption_Lines); ++k)
        caption[k - 1](Text_File_Lines[size_t(k)]);
    if (whole >= Caption_Lines)
        return;
    const QString kept = QStringLiteral(": the captions of lines %1 to %2 keep their own text.")
                             .arg(whole + 1)
                             .arg(Caption_Lines);
    if (Last_Text_File.First_Binary_Line != 0)
        File_Error(QStringLiteral("The file %1 is not text from line %2 on")
                       .arg(file)
                       .arg(Last_Text_File.First_Binary_Line)
                   + kept);
    else
        File_Error(QStringLiteral("The file %1 ends %2 line %3 of %4")
                       .arg(file,
                            Last_Text_File.Last_Line_Ended ? QStringLiteral("after")
                                                           : QStringLiteral("within"))
                       .arg(Last_Text_File.Lines)
                       .arg(Caption_Lines)
                   + kept);
}

void frm_PlotVars::Read_Catalogue()
{
    const QString file = Paths::Install_File(QStringLiteral("text/E_Steam_AO_text.txt"));
    int16_t failed = 0;
    Read_Text_File(QStringLiteral("Steam_AO_text.txt"), failed);
    if (failed) {
        // The groups are module-level too, so those of an earlier load would otherwise still be
        // offered. With the highest number at 0, Description_Click rejects any number as well.
        Plot_Group.clear();
        Highest_Plot_Variable = 0;
        File_Error(QStringLiteral("The plot catalogue ") + file
                   + QStringLiteral(" could not be read: no variables can be chosen."));
        return;
    }
    // A last line cut short (no line end) is not taken for a variable; an
    // end marker there still ends the catalogue.
    int whole = Whole_Text_Lines(0);
    // Whole_Text_Lines was asked for 0 lines and so kept an unended last line. Of 40 lines with
    // the last one unended, 39 are parsed, or 40 if the last is the end marker.
    if (whole == Last_Text_File.Lines && !Last_Text_File.Last_Line_Ended
        && !Ends_Plot_Catalogue(Text_File_Lines[size_t(whole)]))
        --whole;
    const QStringList lines(Text_File_Lines.begin() + 1, Text_File_Lines.begin() + 1 + whole);
    const QString named = QStringLiteral("The plot catalogue ") + file;
    switch (Parse_Plot_Catalogue(lines)) {
    case Catalogue_Result::Read:
        break;
    case Catalogue_Result::No_End_Marker:
        // An end marker behind the first line that is not text never reaches the parser, so that
        // line is named as the cause rather than a file cut short.
        if (Last_Text_File.First_Binary_Line != 0)
            File_Error(named
                       + QStringLiteral(" is not text from line %1 on: the groups before it are kept.")
                             .arg(Last_Text_File.First_Binary_Line));
        else
            File_Error(named
                       + QStringLiteral(" has no end line \"*END OF TEXT*\": it may have been cut "
                                        "short; the groups read are kept."));
        break;
    case Catalogue_Result::Early_End_Marker:
        File_Error(named
                   + QStringLiteral(" ends (\"*END OF TEXT*\") before its first group: no "
                                    "variables can be chosen."));
        break;
    case Catalogue_Result::Too_Many_Groups:
        File_Error(named + QStringLiteral(" holds more than 65 groups: the rest is not read."));
        break;
    case Catalogue_Result::Too_Many_Lines:
        File_Error(named + QStringLiteral(" holds more than 1000 variables: the rest is not read."));
        break;
    }
}

// ---- Lists ------------------------------------------------------------------------------

void frm_PlotVars::FillDescription(int first, int last)
{
    // Appends to what is listed; VarTypes_Click empties the list first.
    Description->addItems(Description_Entries(first, last));
}

// Replaces the variable list with the range of catalogue numbers of the clicked group. The check
// also covers row -1, which Qt gives for an item that is not in the list.
void frm_PlotVars::VarTypes_Click(int group)
{
    if (group < 0 || group >= int(Plot_Group.size()))
        return;
    Description->clear();
    FillDescription(Plot_Group[group].First, Plot_Group[group].Last);
}

void frm_PlotVars::Description_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    SelectedVar->setText(item->text());
    // The first five characters of an entry carry its catalogue number. Without a valid one the
    // text stays in the box, and the buttons keep their state until the next tick.
    const int n = Plot_Number(item->text().left(5));
    if (n < 1 || n > Highest_Plot_Variable)
        return;
    // Zero means that no channel holds the variable. Enter and Clear exclude each other: a
    // variable is entered when it is free and cleared when it is held.
    const bool held = Channel_Holding(n) != 0;
    EnterCommand->setEnabled(!held);
    ClearCommand->setEnabled(held);
}

void frm_PlotVars::Description_DblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // EnterCommand_Click takes its variable from the selection box, so the item has to be put
    // there first.
    Description_Click(item);
    // A variable that is already plotted is just selected, so a double click does not enter it a
    // second time.
    if (Channel_Holding(Plot_Number(item->text().left(5))) == 0)
        EnterCommand_Click();
}

// Puts the first 50 characters of the row in the box, the length of Blank_Box. The buttons follow
// at the next tick, within about a second.
void frm_PlotVars::ActiveVarList_Click(QListWidgetItem *item)
{
    if (item)
        SelectedVar->setText(item->text().left(50));
}

// ---- Buttons ----------------------------------------------------------------------------

void frm_PlotVars::EnterCommand_Click()
{
    // The box must be read before the next line blanks it.
    Enter_Plot_Variable(SelectedVar->text());
    SelectedVar->setText(Blank_Box);
    Check1->setChecked(false);
    Description->clearSelection();
    // clearSelection leaves the current item in place, so that is reset separately.
    Description->setCurrentItem(nullptr);
    EnterCommand->setEnabled(false);
    ClearCommand->setEnabled(true);
    // Shows the new channel without waiting for the timer. As the box is blank by now, this
    // refresh leaves both Enter and Clear disabled.
    Timer1_Timer();
}

void frm_PlotVars::ClearCommand_Click()
{
    // On a zero result the text stays in the box, so the user can still see and correct it.
    if (Clear_Plot_Variable(SelectedVar->text()) != 0)
        SelectedVar->setText(Blank_Box);
    Timer1_Timer();
}

void frm_PlotVars::ClearAll_Click()
{
    Clear_All_Plot_Variables();
    SelectedVar->setText(Blank_Box);
    Timer1_Timer();
}

void frm_PlotVars::Combo1_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    // The index is stored as the style itself, 0 for none up to 3 for both axes, so the order of
    // the items in Form_Load must not change.
    Grid_Style = static_cast<int16_t>(index);
    MsgBox(QStringLiteral("Changes to the Grid will take effect \nnext time you select plotting"),
           MsgButtons::OK, MsgIcon::Information, QStringLiteral("Grid Line Style"));
}

// Works out the button states afresh from the box and the channel table. The box can be typed
// into, and typing has no handler of its own, so a typed number takes effect here.
void frm_PlotVars::Timer1_Timer()
{
    ClearAll->setEnabled(Plot_Channel_Count > 0);
    // Takes the number at the start of the text: an entry that begins with 12 gives 12, which is
    // then looked for in channels 1 to 8.
    const double v = Val(SelectedVar->text());
    if (!(v > 0)) {
        EnterCommand->setEnabled(false);
        ClearCommand->setEnabled(false);
    } else {
        bool held = false;
        for (int i = 1; i <= 8; ++i)
            held = held || Plot_Channel[i].Variable_Number == v;
        ClearCommand->setEnabled(held);
        EnterCommand->setEnabled(!held);
    }
    Fill_Active_Var_List();
}

void frm_PlotVars::Fill_Active_Var_List()
{
    const QStringList rows = Rebuild_Plot_Channels();
    // No rows means that the table has not changed. The list is then left as it is, so the tick
    // does not wipe the user's highlighted row each second.
    if (rows.isEmpty())
        return;
    ActiveVarList->clear();
    for (const QString &row : rows) {
        // An item made with the list as its parent is appended to it and owned by it, so clear()
        // above deletes the old ones.
        auto *item = new QListWidgetItem(row, ActiveVarList);
        // Fixes the row height at Row_Height, whatever the font would ask for, to keep the rows
        // level with the key lines.
        item->setSizeHint(QSize(0, Pixels_Y(Row_Height)));
    }
}
