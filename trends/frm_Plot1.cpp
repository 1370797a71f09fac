#include "frm_Plot1.h"

#include "Controls.h"
#include "Engineering_Tests.h"
#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlotVars.h"
#include "Plot_Chart.h"
#include "ScreenPrint.h"
#include "VB.h"
#include "Window_State.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace {

// The colour key of channels 1..8, which the bars take as well.
const int32_t Key_Colour[8] = {RGB(0, 0, 0),     RGB(0, 0, 255),     RGB(0, 192, 0),
                               RGB(255, 255, 192), RGB(255, 0, 0),   RGB(0, 255, 255),
                               RGB(128, 0, 0),   RGB(128, 128, 128)};

const char *const Chart_Speeds[] = {"10 mm/s",  "5 mm/s",   "2 mm/s",   "1 mm/s",
                                    "0.5 mm/s", "0.4 mm/s", "0.3 mm/s", "0.2 mm/s",
                                    "0.1 mm/s", "0.05 mm/s", "0.01 mm/s"};

// Channel i's name in the legend: an assigned channel by the name the trend
// plotter gives its pen (a variable typed by its number is named from the
// catalogue), a free one as the chooser left it (empty before its first
// use, "Not Allocated" once cleared).
QString Legend_Text(int i)
{
    const Plot_Channel_Entry &c = Plot_Channel[i];
    return c.Variable_Number == 0 ? c.Selection_Text : Channel_Legend(i);
}

QColor Key_QColor(int32_t colour)
{
    return QColor(Red_Of(colour), Green_Of(colour), Blue_Of(colour));
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, double left,
                    double top, double width, double height)
{
    auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(QString::fromLatin1(caption));
    Place_Twips(b, left, top, width, height);
    Set_Font_Size(b, 8);
    return b;
}

bool Show_Printer_Dialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    Keep_On_Screen_Always(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

// The window's own drawing, as the form's print does: not the screen,
// where the printer dialog may not have gone yet when the copies are made.
bool Print_Form_Picture(QPrinter &printer, QWidget &form)
{
    return !Print_Picture_Scaled(printer, form.grab()).isEmpty();
}

} // namespace

frm_Plot1::frm_Plot1()
    : Companion_Window(QStringLiteral("frm_Plot1"), QStringLiteral("Time series graph"),
                       Load_Interval, Form_Width, Form_Height)
{}

frm_Plot1::Printer_Dialog &frm_Plot1::CommonDialog1()
{
    static Printer_Dialog dialog = Show_Printer_Dialog;
    return dialog;
}

frm_Plot1::Form_Printer &frm_Plot1::PrintForm()
{
    static Form_Printer print = Print_Form_Picture;
    return print;
}

void frm_Plot1::Form_Load()
{
    QWidget *c = TamskStretch1;

    Shape1 = Make_Control<Shape>(c, QStringLiteral("Shape1"));
    Place_Twips(Shape1, 120, 120, 8100, 5100);

    LegendFrame = Make_Control<QGroupBox>(c, QStringLiteral("LegendFrame"));
    LegendFrame->setTitle(QStringLiteral("Legend"));
    Place_Twips(LegendFrame, 120, 5340, 8100, 2280);
    Set_Font_Size(LegendFrame, 8);
    for (int i = 0; i < 8; ++i) {
        const double left = 240 + (i / 4) * 4020, top = 300 + (i % 4) * 480;
        Line1[i] = Make_Control<Line>(LegendFrame, QStringLiteral("Line1"), i);
        Line1[i]->setEnds(left, top + 150, left + 480, top + 150);
        Line1[i]->setBorderColor(Key_Colour[i]);
        Line1[i]->setBorderWidth(5);
        Label2[i] = Make_Control<QLabel>(LegendFrame, QStringLiteral("Label2"), i);
        // Two lines for a long name, so that it is read whole.
        Label2[i]->setWordWrap(true);
        Label2[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place_Twips(Label2[i], left + 600, top + 15, 3120, 450);
        Set_Font_Size(Label2[i], 8);
    }

    Fill_Legend();                                                       // 1.2
    Graph1 = Make_Control<Plot_Chart>(c, QStringLiteral("Graph1"));

    ClearText = Make_Control<QGroupBox>(c, QStringLiteral("ClearText"));
    ClearText->setTitle(QStringLiteral("Plot Controls"));
    Place_Twips(ClearText, 8400, 120, 3180, 7500);
    Set_Font_Size(ClearText, 8);
    auto *speed = Make_Control<QLabel>(ClearText, QStringLiteral("Label1"));
    speed->setText(QStringLiteral("Chart Speed"));
    Place_Twips(speed, 240, 360, 2700, 255);
    Set_Font_Size(speed, 8);
    Combo1 = Make_Control<QComboBox>(ClearText, QStringLiteral("Combo1"));
    Place_Twips(Combo1, 240, 660, 2700, 315);
    Set_Font_Size(Combo1, 8);
    for (const char *s : Chart_Speeds)                                   // 1.3
        Combo1->addItem(QString::fromLatin1(s));
    Combo1->setPlaceholderText(QStringLiteral("1 div/s"));
    Combo1->setCurrentIndex(-1);
    PrintGraph = Button(ClearText, "PrintGraph", "Print Graph", 240, 1500, 2700, 495);
    Configure = Button(ClearText, "Configure", "Configure Channels", 240, 2160, 2700, 495);
    Exit = Button(ClearText, "Exit", "Exit", 240, 2820, 2700, 495);

    // 1.4: eight bars on a 0..100 scale in ten divisions.
    Graph1->Set_Mode(Plot_Chart::Mode::Bar);
    Graph1->Set_Sets(8);
    Graph1->Set_Points(120);
    Graph1->Set_Grid(Plot_Chart::Grid(std::clamp<int>(Grid_Style, 0, 3)));
    for (int i = 1; i <= 8; ++i) {
        Graph1->Set_Colour_RGB(i, Key_QColor(Key_Colour[i - 1]));
        Graph1->Set_X_Label(i, QString::number(i));
    }
    Graph1->Set_Y_Axis(0, 100, 10);
    Graph1->Set_Y_Title(QStringLiteral("Value %"));
    Graph1->Clear_Data(0);
    Set_Twips(Graph1, Get_Twips(Shape1));                               // 1.5
    Graph1->Redraw();
    Timer1->setInterval(Load_Interval);                                  // 1.6

    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { Combo1_Click(); });
    connect(PrintGraph, &QPushButton::clicked, this, &frm_Plot1::PrintGraph_Click);
    connect(Configure, &QPushButton::clicked, this, &frm_Plot1::Configure_Click);
    connect(Exit, &QPushButton::clicked, this, &frm_Plot1::Exit_Click);
}

void frm_Plot1::Combo1_Click()
{
    const int interval = Chart_Speed_Interval(Combo1->currentText(), Timer1->Interval());
    if (interval != Timer1->Interval())
        Timer1->setInterval(interval);
}

void frm_Plot1::Fill_Legend()
{
    m_legendGeneration = Plot_Channel_Generation;
    for (int i = 0; i < 8; ++i)
        Label2[i]->setText(Legend_Text(i + 1));
}

void frm_Plot1::Timer1_Timer()
{
    // The chooser changed the channels ("Configure Channels"): their names.
    if (m_legendGeneration != Plot_Channel_Generation)
        Fill_Legend();
    // Only a bar that moved is written, and the chart is redrawn only then.
    bool changed = false;
    for (int i = 1; i <= 8; ++i) {
        const double v = Bar_Value(i);
        if (Graph1->Data(i, 1) != v) {
            Graph1->Set_Data(i, 1, v);
            changed = true;
        }
    }
    if (changed)
        Graph1->Redraw();
}

void frm_Plot1::Configure_Click()
{
    const QString chooser = QStringLiteral("frm_PlotVars");
    if (!Panel_Registered(chooser))
        return;
    Show_In_Front(Load_Panel(chooser));
}

void frm_Plot1::PrintGraph_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!CommonDialog1() || !CommonDialog1()(printer, this))
        return; // cancelled: nothing printed, nothing said
    // The copies are printed here, one page each, so that every copy is
    // drawn and a failing one can be told apart.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    // A copy that fails leaves its page to the next one.
    bool pageEmpty = true;
    for (int k = 0; k < copies; ++k) {
        bool printed = pageEmpty || printer.newPage();
        pageEmpty = pageEmpty || printed;
        printed = printed && PrintForm() && PrintForm()(printer, *this);
        if (printed)
            pageEmpty = false;
        else
            MsgBox(QStringLiteral("The form can't be printed."), MsgButtons::OK);
    }
    End_Doc(printer);
}
