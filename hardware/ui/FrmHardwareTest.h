#pragma once
// "Hardware Testing": the commissioning tool for the two consoles. It writes
// test patterns into DO and AO, runs the console I/O cycle from its own
// 300 ms Timer1 and shows what arrives in DI and AI, card by card. Four pages
// under the tab strip TabStrip1: switches, lamps, potentiometers, meters.
// The logic is HardwareTests.h; the two point-list combo boxes read the I/O
// point database (DataBase.h) and type ahead (clsBoxSearch.h).
#include "Companion_Window.h"
#include "HardwareTests.h"

#include <QList>

#include <memory>

class clsBoxSearch;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class UpDown;

class FrmHardwareTest : public Companion_Window
{
    Q_OBJECT
public:
    FrmHardwareTest();
    ~FrmHardwareTest() override;

    // Every activation: the ticked card's lamp blocks written once (unless a
    // driver failure has stopped Timer1) and the switch states taken as
    // seen; then the window's colours.
    void Form_Activate();

    // Card menu items.
    void mnuCard1_Click();
    void mnuCard2_Click();
    void mnuBoth_Click();

    // The reset after every card choice and before every change of tab.
    void Configure_For_Card();

    int Selected_Card() const { return m_selectedCard; }
    int Current_Page() const { return m_currentPage; }

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Build_Switch_Page();
    void Build_Lamp_Page();
    void Build_Pot_Page();
    void Build_Meter_Page();

    // One tick: the I/O cycle, then the monitor of the tab given (0-based).
    void Tick(int tab);
    void Tab_Changed(int tab);
    void TabStrip1_Click(int tab);

    Card_Item Ticked_Item() const;
    void Tick_Only(QAction *item);
    void Select(QRadioButton *option);

    void DOOptAllOne_Click(int index);
    void Option1_Click(int index);
    void UpDownblock_Change();
    void TBBlockNumDO_Commit();
    void UpDown2_Change();
    void Combo1_Click();
    void Combo2_Click();
    void optAOOption_Click(int index);
    void SliderAll_Change();
    void SliderOne_Change();
    void UpDown1_Change();
    void TBGaugeNum_Commit();
    void Write_Single_Gauge();
    void Reset_cmd_Click();
    void Show_Point_Lists(bool shown);

    QMenuBar *m_menuBar = nullptr;
    QAction *mnuCard1 = nullptr, *mnuCard2 = nullptr, *mnuBoth = nullptr;
    QTabBar *TabStrip1 = nullptr;
    QList<QGroupBox *> TabPage;
    QLabel *Label1 = nullptr, *Label12 = nullptr;
    // Switch page
    QLineEdit *TBBlockNumDI = nullptr, *TBChannelNumDI = nullptr, *TBSwitchDes = nullptr;
    // Lamp page
    QList<QRadioButton *> DOOptAllOne, Option1;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *TBBlockNumDO = nullptr, *Text1 = nullptr;
    QLabel *Block_Address_DO = nullptr, *Label4 = nullptr;
    UpDown *UpDownblock = nullptr;
    QList<UpDown *> UpDown2;
    QCheckBox *Check2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    // Potentiometer page
    QListWidget *List1 = nullptr;
    QLabel *Label10 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Reset_cmd = nullptr;
    // Meter page
    QList<QRadioButton *> optAOOption;
    QLineEdit *TBGaugeNum = nullptr;
    UpDown *UpDown1 = nullptr;
    QSlider *SliderAll = nullptr, *SliderOne = nullptr;

    int m_selectedCard = 1;
    int m_previousCard = 1;
    int m_currentPage = 0;
    int m_lastTab = 0;
    int m_lastLampBlock = 0;
    int m_lastListedLamp = 0;
    bool m_inTabChange = false;
    std::unique_ptr<clsBoxSearch> m_search;
};
