/*
 * Lets a user try switches, lamps, potentiometers and meters by hand, on four pages of which one
 * shows at a time. Lamp and meter choices are written to the DO and AO images; a tick of Timer1
 * runs the I/O cycle and then shows the switch or potentiometer changes if their page is open. The
 * card menu and the tabs both reset all the pages through Configure_For_Card. Radio buttons set by
 * the code go through Select, because their handlers hang on the user's click.
 */
#include "FrmHardwareTest.h"

#include "BackColour.h"
#include "ConsoleImages.h"
#include "Controls.h"
#include "DataBase.h"
#include "IO.h"
#include "IO_Window_Timer.h"
#include "UpDown.h"
#include "VB.h"
#include "clsBoxSearch.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include <cmath>
#include <cstring>

namespace {

// Design twips: the tab strip, its client area (below the tabs) and the pages.
constexpr double Strip_Left = 120, Strip_Top = 60, Strip_Width = 9700, Strip_Height = 7300;
constexpr double Client_Top = Strip_Top + 360;
constexpr double Page_Width = 9500, Page_Height = 6850;
// The left margin is repeated on the right: 120 + 9700 + 120 = 9940. The 420 added to the height
// below holds Label1 and Label12.
constexpr double Form_Design_Width = Strip_Left + Strip_Width + 120;
constexpr double Form_Design_Height = Strip_Top + Strip_Height + 420;

// Block addresses as the user types them; DO_Block_Base turns them into places in the DO image.
constexpr int First_Block_Card1 = 60, Last_Block_Card1 = 78, First_Block_Card2 = 25;

const char *const Tab_Captions[] = {"Digital Input Tests", "Digital Output Tests",
                                    "Analogue Input Tests", "Analogue Output Test"};
// Combo1 lists this text and eventFilter compares against it, so both must use the same constant.
const char *const User_DO_Kind = "User Digital Output IO Ref";

// Pads with zeros to three places: 7 becomes 007.
QString Three_Digits(int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); }

QLabel *Page_Label(QWidget *page, const QString &caption, double l, double t, double w,
                   double h = 285)
{
    // The object name comes from the caption with runs of blanks made one, so "IO  Reference" is
    // named "Label_IO Reference".
    auto *label = Make_Control<QLabel>(page, QStringLiteral("Label_") + caption.simplified());
    label->setText(caption);
    Place_Twips(label, l, t, w, h);
    return label;
}

QLineEdit *Text_Box(QWidget *page, const QString &name, double l, double t, double w)
{
    auto *box = Make_Control<QLineEdit>(page, name);
    Place_Twips(box, l, t, w, 315);
    return box;
}

// The up-down's range, moving the bound first that keeps Min <= Max.
void Set_Range(UpDown *u, int lo, int hi)
{
    // Going from 25..37 to 60..78, the new lower bound lies above the old Max, so Max rises first.
    // The other way round Min drops first.
    if (lo > u->Max()) {
        u->setMax(hi);
        u->setMin(lo);
    } else {
        u->setMin(lo);
        u->setMax(hi);
    }
}

// A slider put where the window wants it: only a user's move acts on the
// meters, so the window's own setting changes no image.
void Set_Slider(QSlider *slider, int value)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

// The whole number a text box shows (its leading number).
int Box_Number(const QLineEdit *box) { return static_cast<int>(Val(box->text())); }

} // namespace

FrmHardwareTest::FrmHardwareTest()
    : Companion_Window("FrmHardwareTest", "Hardware Testing", 300, Form_Design_Width, Form_Design_Height)
{}

FrmHardwareTest::~FrmHardwareTest() = default;

// Builds the menu, the tabs and all four pages before choosing a card, since mnuCard1_Click resets
// controls on every page and needs them to exist.
void FrmHardwareTest::Form_Load()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu *card = m_menuBar->addMenu(QStringLiteral("&Card"));
    card->setObjectName(QStringLiteral("mnuCard"));
    const auto item = [&](QAction *&a, const char *name, const char *caption, auto handler) {
        a = card->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        // The triggered signal comes from the user's choice and not from setChecked, so Tick_Only
        // can set the ticks without running these handlers again.
        connect(a, &QAction::triggered, this, handler);
    };
    item(mnuCard1, "mnuCard1", "MECD", &FrmHardwareTest::mnuCard1_Click);
    item(mnuCard2, "mnuCard2", "Electrical", &FrmHardwareTest::mnuCard2_Click);
    item(mnuBoth, "mnuBoth", "Both", &FrmHardwareTest::mnuBoth_Click);

    TabStrip1 = Make_Control<QTabBar>(TamskStretch1, "TabStrip1");
    for (const char *c : Tab_Captions)
        TabStrip1->addTab(QString::fromLatin1(c));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(true);
    Place_Twips(TabStrip1, Strip_Left, Strip_Top, Strip_Width, Client_Top - Strip_Top);
    for (int i = 0; i < 4; ++i) {
        auto *page = Make_Control<QGroupBox>(TamskStretch1, "TabPage", i);
        // All four pages lie on the same spot, and TabStrip1_Click shows one and hides the other.
        Place_Twips(page, Strip_Left + 50, Client_Top, Page_Width, Page_Height);
        TabPage << page;
    }
    Build_Switch_Page();
    Build_Lamp_Page();
    Build_Pot_Page();
    Build_Meter_Page();

    const double bottom = Strip_Top + Strip_Height + 60;
    Label1 = Make_Control<QLabel>(TamskStretch1, "Label1");
    Label1->setText(QStringLiteral("Label1"));
    Place_Twips(Label1, Strip_Left, bottom, 1200, 255);
    Label12 = Make_Control<QLabel>(TamskStretch1, "Label12");
    Label12->setText(QStringLiteral("Label12"));
    Place_Twips(Label12, Strip_Left + 1400, bottom, 1200, 255);

    // Connected this late because a tab bar already reports a change when its first tab is added,
    // before there were pages to switch.
    connect(TabStrip1, &QTabBar::currentChanged, this, &FrmHardwareTest::Tab_Changed);

    // Opening: the first scan fills the potentiometer list; card 1; the
    // switch page replaces the lamp page; the point kinds, both lists off.
    AI_List_Changed = true;
    mnuCard1_Click();
    TabPage[2]->hide();
    TabPage[3]->hide();
    // Names page 1 as the open one, so that TabStrip1_Click(0) sees a change, shows page 0 and
    // hides page 1. Pages 2 and 3 were hidden by hand.
    m_currentPage = 1;
    TabStrip1_Click(0);
    {
        // A combo box selects the first item added to it when empty. The blocker keeps that from
        // running Combo1_Click, and the index goes back to -1 at the end.
        const QSignalBlocker b(Combo1);
        Combo1->addItem(QStringLiteral("Description"), 0);
        Combo1->addItem(QStringLiteral("I/O Reference"), 2);
        Combo1->addItem(QStringLiteral("Drawing Reference"), 4);
        Combo1->addItem(QString::fromLatin1(User_DO_Kind));
        Combo1->setCurrentIndex(-1);
    }
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
}

// The three boxes show the last switch change: Tick fills them and Configure_For_Card empties
// them.
void FrmHardwareTest::Build_Switch_Page()
{
    QGroupBox *page = TabPage[0];
    Page_Label(page, QStringLiteral("Block Address"), 300, 600, 1400);
    TBBlockNumDI = Text_Box(page, QStringLiteral("TBBlockNumDI"), 300, 900, 1400);
    Page_Label(page, QStringLiteral("IO  Reference"), 2000, 600, 1400);
    TBChannelNumDI = Text_Box(page, QStringLiteral("TBChannelNumDI"), 2000, 900, 1400);
    Page_Label(page, QStringLiteral("Switch Description"), 3700, 600, 5400);
    TBSwitchDes = Text_Box(page, QStringLiteral("TBSwitchDes"), 3700, 900, 5400);
    QLabel *warning = Page_Label(page, QStringLiteral("Warning: Model Halted"), 300, 2400, 8800, 600);
    warning->setAlignment(Qt::AlignCenter);
    Set_ForeColor(warning, RGB(255, 0, 0));
    Set_Font_Size(warning, 16);
}

void FrmHardwareTest::Build_Lamp_Page()
{
    QGroupBox *page = TabPage[1];
    const char *const all[] = {"All Channels", "Individual Channel"};
    for (int i = 0; i < 2; ++i) {
        auto *o = Make_Control<QRadioButton>(page, "DOOptAllOne", i);
        o->setText(QString::fromLatin1(all[i]));
        Place_Twips(o, 300, 300 + i * 360, 2600, 315);
        // The clicked signal is not sent by setChecked, so code that changes the option must use
        // Select to get the same effect.
        connect(o, &QRadioButton::clicked, this, [this, i] { DOOptAllOne_Click(i); });
        DOOptAllOne << o;
    }
    // Radio buttons exclude each other within one parent. The frame gives the four lamp options a
    // group apart from the two channel options on the page.
    Frame1 = Make_Control<QGroupBox>(page, "Frame1");
    Place_Twips(Frame1, 300, 1100, 3600, 1900);
    const char *const lamps[] = {"On - Single Module ", "Off ", "Flashing - Single Module",
                                 "On - All modules "};
    for (int i = 0; i < 4; ++i) {
        auto *o = Make_Control<QRadioButton>(Frame1, "Option1", i);
        o->setText(QString::fromLatin1(lamps[i]));
        Place_Twips(o, 150, 250 + i * 390, 3300, 315);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1 << o;
    }
    Block_Address_DO = Page_Label(page, QStringLiteral("Block Address"), 4300, 1100, 1400);
    TBBlockNumDO = Text_Box(page, QStringLiteral("TBBlockNumDO"), 4300, 1400, 900);
    UpDownblock = Make_Control<UpDown>(page, "UpDownblock");
    Place_Twips(UpDownblock, 5200, 1400, 255, 315);
    UpDownblock->setMax(78);
    UpDownblock->setMin(60);
    UpDownblock->setBuddy(TBBlockNumDO);
    connect(UpDownblock, &UpDown::Change, this, &FrmHardwareTest::UpDownblock_Change);
    connect(TBBlockNumDO, &QLineEdit::editingFinished, this, &FrmHardwareTest::TBBlockNumDO_Commit);

    // Digits 3 (thousands) to 0 (units) from left to right, above Text1.
    for (int i = 0; i < 4; ++i) {
        auto *u = Make_Control<UpDown>(page, "UpDown2", i);
        // Digit 3 stands at 4300 and digit 0 at 4300 + 3 * 330 = 5290.
        Place_Twips(u, 4300 + (3 - i) * 330, 2000, 255, 375);
        u->setMin(0);
        u->setMax(9);
        UpDown2 << u;
    }
    // Set before the signals are connected, because UpDown2_Change uses Text1 and Check2, which
    // are made further down.
    UpDown2[0]->setValue(1); // as Text1 shows at first
    for (UpDown *u : UpDown2)
        connect(u, &UpDown::Change, this, &FrmHardwareTest::UpDown2_Change);
    Text1 = Text_Box(page, QStringLiteral("Text1"), 4300, 2400, 1300);
    Text1->setText(QStringLiteral("0 0 0 1"));
    Text1->setReadOnly(true);
    Check2 = Make_Control<QCheckBox>(page, "Check2");
    Check2->setText(QStringLiteral("ER Control Air On"));
    Place_Twips(Check2, 4300, 2850, 2600, 315);

    Label4 = Make_Control<QLabel>(page, "Label4");
    Label4->setText(QStringLiteral("Light"));
    Place_Twips(Label4, 300, 3400, 3000, 285);
    Combo1 = Make_Control<QComboBox>(page, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Place_Twips(Combo1, 300, 3700, 3000, 315);
    Combo2 = Make_Control<QComboBox>(page, "Combo2");
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setMaxVisibleItems(20);
    Place_Twips(Combo2, 3500, 3700, 5700, 315);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    // In an editable combo box the typed keys go to its line edit, so the filter is set there and
    // not on the combo.
    Combo1->lineEdit()->installEventFilter(this);
    Combo2->lineEdit()->installEventFilter(this);
}

void FrmHardwareTest::Build_Pot_Page()
{
    QGroupBox *page = TabPage[2];
    Page_Label(page, QStringLiteral("Description"), 300, 300, 2800);
    Page_Label(page, QStringLiteral("Address"), 4450, 300, 850);
    Label10 = Make_Control<QLabel>(page, "Label10");
    Label10->setText(QStringLiteral("    Value    ( 0 - 255 )"));
    Place_Twips(Label10, 5300, 300, 1150, 285);
    Page_Label(page, QStringLiteral("New Value"), 6450, 300, 1200);
    List1 = Make_Control<QListWidget>(page, "List1");
    QFont mono(QStringLiteral("Liberation Mono"));
    // Lets Qt choose another fixed-width font where this family is not installed.
    mono.setStyleHint(QFont::Monospace);
    List1->setFont(mono);
    Set_Font_Size(List1, 8);
    Place_Twips(List1, 300, 600, 8900, 5300);
    Check1 = Make_Control<QCheckBox>(page, "Check1");
    Check1->setText(QStringLiteral("Display in %"));
    Place_Twips(Check1, 300, 6150, 2200, 315);
    Reset_cmd = Make_Control<QPushButton>(page, "Reset_cmd");
    Reset_cmd->setText(QStringLiteral("Reset New       Value"));
    Place_Twips(Reset_cmd, 6700, 6050, 2500, 500);
    connect(Reset_cmd, &QPushButton::clicked, this, &FrmHardwareTest::Reset_cmd_Click);
}

void FrmHardwareTest::Build_Meter_Page()
{
    QGroupBox *page = TabPage[3];
    const char *const options[] = {"All GaugesFull Scale", "All Gauges Half Scale",
                                   "All Gauges Zero Scale", "All Gauges", "Single Gauge"};
    for (int i = 0; i < 5; ++i) {
        auto *o = Make_Control<QRadioButton>(page, "optAOOption", i);
        o->setText(QString::fromLatin1(options[i]));
        Place_Twips(o, 300, 300 + i * 420, 2800, 315);
        connect(o, &QRadioButton::clicked, this, [this, i] { optAOOption_Click(i); });
        optAOOption << o;
    }
    Page_Label(page, QStringLiteral("IO Reference"), 4000, 300, 1400);
    TBGaugeNum = Text_Box(page, QStringLiteral("TBGaugeNum"), 4000, 600, 900);
    UpDown1 = Make_Control<UpDown>(page, "UpDown1");
    Place_Twips(UpDown1, 4900, 600, 255, 315);
    UpDown1->setMin(0);
    UpDown1->setMax(199);
    UpDown1->setBuddy(TBGaugeNum);
    connect(UpDown1, &UpDown::Change, this, &FrmHardwareTest::UpDown1_Change);
    connect(TBGaugeNum, &QLineEdit::editingFinished, this, &FrmHardwareTest::TBGaugeNum_Commit);
    const auto slider = [&](const char *name, double top) {
        auto *s = Make_Control<QSlider>(page, name);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 100);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(10);
        Place_Twips(s, 3300, top, 5900, 400);
        return s;
    };
    // The sliders stand level with options 3 and 4. The 40 twips taken off bring the centre of a
    // slider 400 high in line with a button 315 high.
    SliderAll = slider("SliderAll", 300 + 3 * 420 - 40);
    SliderOne = slider("SliderOne", 300 + 4 * 420 - 40);
    connect(SliderAll, &QSlider::valueChanged, this, &FrmHardwareTest::SliderAll_Change);
    connect(SliderOne, &QSlider::valueChanged, this, &FrmHardwareTest::SliderOne_Change);
}

void FrmHardwareTest::Place_Window()
{
    // The menu bar stands above the container.
    const int menu = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    // The window grows by the height of the bar, so the container keeps its size. resizeEvent
    // shares out the same height again.
    resize(TamskStretch1->width(), TamskStretch1->height() + menu);
}

void FrmHardwareTest::resizeEvent(QResizeEvent *e)
{
    Companion_Window::resizeEvent(e);
    // Resize events can arrive before Form_Load has made the bar; then the base class alone
    // handles them.
    if (!m_menuBar || !Is_Loaded())
        return;
    const int menu = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menu);
    // Set after the base class has run, so that the place below the menu bar is the one that
    // stays.
    TamskStretch1->setGeometry(0, menu, width(), height() - menu);
}

bool FrmHardwareTest::event(QEvent *e)
{
    // Form_Activate uses Timer1 and the card menu, so activation before loading is passed over.
    if (e->type() == QEvent::WindowActivate && Is_Loaded())
        Form_Activate();
    return Companion_Window::event(e);
}

// Offers keys typed into either combo to the list search before the line edit gets them. Combo2 is
// left out while it lists the plain output numbers, so that a number can be typed there freely.
bool FrmHardwareTest::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && Combo1 && Combo2) {
        QComboBox *combo = watched == Combo1->lineEdit()   ? Combo1
                           : watched == Combo2->lineEdit() ? Combo2
                                                           : nullptr;
        if (combo && !(combo == Combo2 && Combo1->currentText() == QLatin1String(User_DO_Kind))) {
            int key = Key_Character_Code(static_cast<QKeyEvent *>(e));
            // A negative code is left to the line edit without a search.
            if (key >= 0) {
                if (!m_search)
                    m_search = std::make_unique<clsBoxSearch>();
                m_search->FindIndexStr(combo, combo->currentText(), key);
                // The search gets the key by reference. If it comes back as 0 the key is used up
                // and must not reach the line edit.
                if (key == 0)
                    return true;
            }
        }
    }
    return Companion_Window::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------

void FrmHardwareTest::Form_Activate()
{
    // Once a driver failure has stopped Timer1 the window sends nothing more:
    // coming back from its own error box (or any later activation) writes
    // no lamp block and shows no second box.
    IO_Window_Timer timer(Timer1);
    const Card_Item ticked = Ticked_Item();
    if (Timer1->Enabled() && (ticked == Card_Item::MECD || ticked == Card_Item::Both))
        Write_Lamp_Blocks(timer, 1, First_Block_Card1, Last_Block_Card1);
    // Timer1 is asked again, because a driver failure during card 1's blocks stops it. With both
    // cards ticked, card 2 then gets nothing.
    if (Timer1->Enabled() && (ticked == Card_Item::Electrical || ticked == Card_Item::Both))
        Write_Lamp_Blocks(timer, 2, First_Block_Card2, 37);
    // Card 1 has the switch elements 0 to 639 and card 2 those from 640 to 2400. The state is
    // taken even when Timer1 is stopped.
    switch (ticked) {
    case Card_Item::MECD:
        Snapshot_DI_State(0, 639);
        break;
    case Card_Item::Electrical:
        Snapshot_DI_State(640, 2400);
        break;
    case Card_Item::Both:
        Snapshot_DI_State(0, 2400);
        break;
    }
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
}

void FrmHardwareTest::Timer1_Timer()
{
    Tick(TabStrip1->currentIndex());
}

// Runs one I/O cycle whichever page is meant, then refreshes the switch or potentiometer page.
// Tabs 1 and 3 need no more than the cycle. The tab is a parameter so that Tab_Changed can run a
// tick for the page being left.
void FrmHardwareTest::Tick(int tab)
{
    IO_Window_Timer timer(Timer1);
    IO_Cycle(timer);
    if (tab == 0) {
        const DI_Change c = Monitor_DI_Changes();
        // Without a change the boxes keep showing the last switch that moved.
        if (c.changed) {
            TBBlockNumDI->setText(c.block);
            TBChannelNumDI->setText(c.channel);
            TBSwitchDes->setText(c.description);
        }
    } else if (tab == 2) {
        const AI_Scan scan = Monitor_AI_Changes(Check1->isChecked());
        Label10->setText(scan.label10);
        // The list is refilled just when the scan built new lines, so the user's scroll position
        // survives the other ticks. Updates are off meanwhile, so that the half-filled list is not
        // painted.
        if (scan.rebuilt) {
            List1->setUpdatesEnabled(false);
            List1->clear();
            List1->addItems(scan.lines);
            List1->setUpdatesEnabled(true);
        }
    }
}

void FrmHardwareTest::Tab_Changed(int tab)
{
    // Before the new page shows: the reset, and the cleared lamps or meters
    // sent at once when their page is left.
    Configure_For_Card();
    // m_lastTab still names the page being left, so it may be renewed only after this. The images
    // are already cleared, and the tick need not wait for Timer1; if that is stopped, nothing is
    // sent.
    if ((m_lastTab == 1 || m_lastTab == 3) && Timer1->Enabled())
        Tick(m_lastTab);
    m_lastTab = tab;
    TabStrip1_Click(tab);
}

void FrmHardwareTest::TabStrip1_Click(int tab)
{
    const int page = tab;
    // The index is checked here because a tab bar can also report -1, for no tab.
    if (page == m_currentPage || page < 0 || page >= TabPage.size())
        return;
    Place_Twips(TabPage[page], Strip_Left + 50, Client_Top, Page_Width, Page_Height);
    TabPage[page]->setVisible(true);
    TabPage[m_currentPage]->setVisible(false);
    m_currentPage = page;
    // The reset before a tab change goes back to all channels, and the point lists belong to the
    // individual channel alone.
    Show_Point_Lists(false);
}

// ---------------------------------------------------------------------------

Card_Item FrmHardwareTest::Ticked_Item() const
{
    // Both is asked first, and MECD is also the answer when nothing is ticked.
    if (mnuBoth->isChecked())
        return Card_Item::Both;
    return mnuCard2->isChecked() ? Card_Item::Electrical : Card_Item::MECD;
}

// Clicking a checkable item flips its own tick before the handler runs. Setting all three here
// restores the tick of an item that was chosen twice.
void FrmHardwareTest::Tick_Only(QAction *item)
{
    for (QAction *a : {mnuCard1, mnuCard2, mnuBoth})
        a->setChecked(a == item);
}

void FrmHardwareTest::mnuCard1_Click()
{
    // The old card must be saved before the new one is stored: UpDownblock_Change needs it to find
    // the lamp block that was in use.
    m_previousCard = m_selectedCard;
    m_selectedCard = 1;
    Tick_Only(mnuCard1);
    Configure_For_Card();
}

void FrmHardwareTest::mnuCard2_Click()
{
    m_previousCard = m_selectedCard;
    m_selectedCard = 2;
    Tick_Only(mnuCard2);
    Configure_For_Card();
}

// Leaves m_selectedCard at the last single card. Code that must tell both cards apart from one
// asks mnuBoth or Ticked_Item.
void FrmHardwareTest::mnuBoth_Click()
{
    Tick_Only(mnuBoth);
    Configure_For_Card();
}

// Brings every page to its resting state for the ticked card: ranges set, lamps off, meters at
// zero, boxes and lists empty. The free function of the same name supplies the ranges.
void FrmHardwareTest::Configure_For_Card()
{
    Label1->setEnabled(false);
    const Card_Ranges r = ::Configure_For_Card(Ticked_Item());
    // Where no block range is given, the up-down keeps the range and value it had.
    if (r.blockRangeSet) {
        Set_Range(UpDownblock, r.blockMin, r.blockMax);
        UpDownblock->setEnabled(true);
    }
    Set_Range(UpDown1, r.gaugeMin, r.gaugeMax);
    // Written before the options are selected, because Option1_Click reads the block from this box
    // and not from the up-down.
    TBBlockNumDO->setText(Three_Digits(UpDownblock->Value()));
    Select(DOOptAllOne[0]);
    Select(Option1[1]);
    TBBlockNumDI->clear();
    TBChannelNumDI->clear();
    TBSwitchDes->clear();
    TBSwitchDes->setEnabled(false);
    Select(optAOOption[2]);
    Set_Slider(SliderAll, 0);
    Set_Slider(SliderOne, 0);
    SliderAll->setEnabled(false);
    SliderOne->setEnabled(false);
    TBGaugeNum->setText(QStringLiteral("0"));
    TBGaugeNum->setEnabled(false);
    List1->clear();
    // Follows the Select calls, whose handlers write to the images themselves, so nothing they
    // leave behind is sent.
    Clear_Test_Images();
    // Fills Combo2 again from the new card's table. An entry selected while it fills lights no
    // lamp, as Combo2_Click acts just for the individual channel option, which is off by now.
    Combo1_Click();
}

// Checks the button and calls the handler itself, since setChecked sends no clicked signal. The
// object name tells the group and Control_Index the place in it. A name outside the two lamp
// groups is taken for a meter option, so a new group needs its own branch.
void FrmHardwareTest::Select(QRadioButton *option)
{
    option->setChecked(true);
    if (const int i = Control_Index(option); option->objectName() == QLatin1String("DOOptAllOne"))
        DOOptAllOne_Click(i);
    else if (option->objectName() == QLatin1String("Option1"))
        Option1_Click(i);
    else
        optAOOption_Click(i);
}

void FrmHardwareTest::Show_Point_Lists(bool shown)
{
    for (QComboBox *c : {Combo1, Combo2}) {
        c->setEnabled(shown);
        c->setVisible(shown);
    }
}

// ---- Lamp page ---------------------------------------------------------------

void FrmHardwareTest::DOOptAllOne_Click(int index)
{
    if (index == 0) {
        // With both cards ticked there is no single block to address, so the two single-module
        // options and the block controls are off. "Off" and "On - All modules" remain.
        const bool single = !mnuBoth->isChecked();
        for (QWidget *w : {static_cast<QWidget *>(Option1[0]), static_cast<QWidget *>(Option1[2]),
                           static_cast<QWidget *>(TBBlockNumDO),
                           static_cast<QWidget *>(UpDownblock),
                           static_cast<QWidget *>(Block_Address_DO)})
            w->setEnabled(single);
        Option1[1]->setEnabled(true);
        Option1[3]->setEnabled(true);
        Select(Option1[1]);
        Show_Point_Lists(false);
        Label1->setEnabled(false);
        // Puts out the lamp last lit from the point list, which is about to be hidden.
        DO[m_lastListedLamp] = 0;
        for (UpDown *u : UpDown2)
            u->setEnabled(false);
        Text1->setEnabled(false);
        return;
    }
    // At one byte an element this clears 0 to 2560, the same span as the numbers Combo1_Click
    // lists.
    std::memset(DO, 0, 2561);
    for (UpDown *u : UpDown2)
        u->setEnabled(true);
    Text1->setEnabled(true);
    for (QRadioButton *o : Option1)
        o->setEnabled(false);
    // Works although the button has just been disabled: setChecked does not mind, and Select calls
    // the handler directly.
    Select(Option1[1]);
    // Nothing from the list is lit after the clearing, so the next choice in Combo2 just writes 0
    // to element 0.
    m_lastListedLamp = 0;
    Show_Point_Lists(true);
}

void FrmHardwareTest::Option1_Click(int index)
{
    const int base = DO_Block_Base(static_cast<int16_t>(Box_Number(TBBlockNumDO)),
                                   static_cast<int16_t>(m_selectedCard), First_Block_Card1,
                                   Last_Block_Card1, First_Block_Card2);
    // The button's index is used as the Lamp_Option itself, so the order of the captions in
    // Build_Lamp_Page must match that type.
    Apply_Lamp_Option(static_cast<Lamp_Option>(index), base);
}

// When the block changes in the all channels mode, the 64 lamps of the block just left are cleared
// first and the option returns to "Off". Otherwise they would stay lit with no control pointing at
// them.
void FrmHardwareTest::UpDownblock_Change()
{
    const int v = UpDownblock->Value();
    if (v != m_lastLampBlock && DOOptAllOne[0]->isChecked()) {
        // The block being left may lie on the card chosen before, so its base is worked out with
        // m_previousCard.
        const int base = DO_Block_Base(static_cast<int16_t>(m_lastLampBlock),
                                       static_cast<int16_t>(m_previousCard), First_Block_Card1,
                                       Last_Block_Card1, First_Block_Card2);
        std::memset(DO + base, 0, 64);
        // The old card's block is dealt with. Further steps stay on the selected card and must use
        // that one.
        m_previousCard = m_selectedCard;
        Select(Option1[1]);
    }
    // Kept up to date in the individual mode too, so that the next change in the all channels mode
    // starts from the right block.
    m_lastLampBlock = v;
    TBBlockNumDO->setText(Three_Digits(v));
}

void FrmHardwareTest::TBBlockNumDO_Commit()
{
    const int n = Box_Number(TBBlockNumDO);
    // A number out of range is dropped and the box shows the up-down's value again. With 60 to 78
    // allowed and 65 set, typing 90 gives 065 back.
    if (n >= UpDownblock->Min() && n <= UpDownblock->Max())
        UpDownblock->setValue(n);
    TBBlockNumDO->setText(Three_Digits(UpDownblock->Value()));
}

void FrmHardwareTest::UpDown2_Change()
{
    // The digits go in units first, so "0 0 0 1" is passed as 1, 0, 0, 0. Check2 is read at each
    // change of a digit.
    Text1->setText(Apply_Test_Digits(UpDown2[0]->Value(), UpDown2[1]->Value(),
                                     UpDown2[2]->Value(), UpDown2[3]->Value(),
                                     Check2->isChecked()));
}

void FrmHardwareTest::Combo1_Click()
{
    Combo2->clear();
    // The cases below go by position in Combo1, so its items must keep the order of Form_Load.
    // With nothing chosen, Combo2 stays empty.
    const int kind = Combo1->currentIndex();
    if (kind < 0)
        return;
    // mnuBoth is asked first, since m_selectedCard still names the last single card while both are
    // ticked.
    const QString table = mnuBoth->isChecked()      ? QStringLiteral("[DO]")
                          : m_selectedCard == 2 ? QStringLiteral("[DO card 2]")
                                                : QStringLiteral("[DO card 1]");
    switch (kind) {
    case 0:
        Fill_List_From_Database(IO_Database_File(), Combo2,
                                QStringLiteral("SELECT [i/o ref], [Description] From ") + table);
        break;
    case 1:
        Fill_List_From_Database(IO_Database_File(), Combo2,
                                mnuBoth->isChecked()
                                    ? QStringLiteral("SELECT [i/o ref], [i/o ref] From [DO]")
                                    : QStringLiteral("SELECT [i/o ref],[i/o ref] from ") + table);
        Label4->setText(QStringLiteral("IO Reference"));
        break;
    case 2:
        Fill_List_From_Database(IO_Database_File(), Combo2,
                                QStringLiteral("SELECT [i/o ref], [Drawing Ref] From ") + table);
        Label4->setText(QStringLiteral("Drawing Reference"));
        break;
    default: {
        // Without the blocker the first number added would become the selection, and Combo2_Click
        // could light element 0. Each number is stored as data too, so a choice is read back in
        // the same way as for the other kinds.
        const QSignalBlocker b(Combo2);
        for (int n = 0; n <= 2560; ++n)
            Combo2->addItem(QString::number(n), n);
        Combo2->setCurrentIndex(-1);
        break;
    }
    }
}

void FrmHardwareTest::Combo2_Click()
{
    const int i = Combo2->currentIndex();
    if (i < 0 || !DOOptAllOne[1]->isChecked())
        return;
    // The lamp chosen before goes out first, so no more than one lamp from the list is lit. If the
    // new element is out of range, none is.
    DO[m_lastListedLamp] = 0;
    const int element = Combo2->itemData(i).toInt();
    if (element < 0 || element > 4000)
        return;
    DO[element] = 255;
    // Remembered so that the next choice, or the return to all channels, can put this lamp out.
    m_lastListedLamp = element;
}

// ---- Potentiometer page --------------------------------------------------------

void FrmHardwareTest::Reset_cmd_Click()
{
    Reset_AI_References();
}

// ---- Meter page --------------------------------------------------------------------

void FrmHardwareTest::optAOOption_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2:
        // Option 0 writes 255 for full scale, option 1 writes 128 for half and option 2 writes 0.
        // Both sliders go to 0 and are locked, as the value is fixed.
        Set_AO_Range(0, 280, index == 0 ? 255 : index == 1 ? 128 : 0);
        Set_Slider(SliderAll, 0);
        Set_Slider(SliderOne, 0);
        SliderAll->setEnabled(false);
        SliderOne->setEnabled(false);
        TBGaugeNum->setEnabled(false);
        break;
    case 3:
        Set_Slider(SliderOne, 0);
        // All meters start from zero here, and SliderAll then moves them together. Coming from
        // another option it already stands at 0.
        Set_AO_Range(0, 280, 0);
        SliderAll->setEnabled(true);
        SliderOne->setEnabled(false);
        TBGaugeNum->setEnabled(false);
        break;
    default:
        // Clears what another option left on the meters, so that just the gauge named in the box
        // will move.
        Set_AO_Range(0, 280, 0);
        SliderAll->setEnabled(false);
        Set_Slider(SliderAll, 0);
        SliderOne->setEnabled(true);
        TBGaugeNum->setEnabled(true);
        break;
    }
}

void FrmHardwareTest::SliderAll_Change()
{
    // Set_Slider blocks the signal, so a reset by the window does not come here and writes no
    // meter.
    Set_AO_Range(0, 500, Slider_To_AO(SliderAll->value()));
}

void FrmHardwareTest::SliderOne_Change()
{
    Write_Single_Gauge();
}

void FrmHardwareTest::Write_Single_Gauge()
{
    const int gauge = Box_Number(TBGaugeNum);
    // The number comes from the box, which can hold anything typed. The bounds keep the write
    // within the span that SliderAll covers.
    if (gauge >= 0 && gauge <= 500)
        AO[gauge] = Slider_To_AO(SliderOne->value());
}

void FrmHardwareTest::UpDown1_Change()
{
    TBGaugeNum->setText(QString::number(UpDown1->Value()));
    // Brings the gauge just left back to zero. The new gauge gets its value at the next slider
    // move or when a number is committed in the box.
    Set_AO_Range(0, 280, 0);
}

// Takes a typed gauge number if it lies within the up-down's range, else shows the old number
// again.
void FrmHardwareTest::TBGaugeNum_Commit()
{
    const int n = Box_Number(TBGaugeNum);
    if (n >= UpDown1->Min() && n <= UpDown1->Max())
        UpDown1->setValue(n);
    else
        TBGaugeNum->setText(QString::number(UpDown1->Value()));
    // Must come last: setting the up-down to a new number runs UpDown1_Change, which zeroes the
    // meters. With 12 typed, all go to zero and gauge 12 then gets the value of SliderOne. After a
    // refused number the old gauge is written.
    Write_Single_Gauge();
}
