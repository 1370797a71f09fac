#pragma once
// The logic of the hardware test window (FrmHardwareTest): which block
// carries a channel, the switch and potentiometer monitors over the input
// images, the card reset and the test patterns it writes into DO and AO. The
// window shows what these return; nothing here needs a screen.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Switch state seen at the last scan: -1 closed, 0 open.
inline int16_t Prev_DI_State[2401] = {};
// Potentiometer values against which movement is measured.
inline uint8_t AI_Reference[201] = {};
// Potentiometer descriptions, 40 characters each.
inline std::array<QString, 256> AI_Channel_Text;
inline bool AI_Texts_Built = false;
inline bool AI_List_Changed = false;
// The DO element chosen with the four digit up-downs.
inline int16_t Test_DO_Channel = 0;

// The potentiometers the monitor lists, in order (26 channels).
inline constexpr std::array<int16_t, 26> Listed_AI_Channels = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 40, 41, 44, 45, 46, 47};

// The block that carries a channel: kind "DO" a lamp (DO element), any other
// kind a switch (DI element); div truncates towards zero.
int16_t Channel_To_Block(int16_t channel, int16_t card, const QString &kind);

// The three switch boxes of the window after a scan.
struct DI_Change {
    bool changed = false;
    QString block;       // TBBlockNumDI, three digits
    QString channel;     // TBChannelNumDI, three digits
    QString description; // TBSwitchDes: "TRUE" or "FALSE", two blanks, the text
};

// Scans DI 0..2400 against Prev_DI_State (block on card 1 below 640, card 2
// from 640) and stores every channel's state; several changes in one scan
// leave the last one.
DI_Change Monitor_DI_Changes();

// Prev_DI_State from DI first..last (-1 where set).
void Snapshot_DI_State(int first, int last);

// The potentiometer page after a scan.
struct AI_Scan {
    QString label10;   // "Value %" or "Value 0-255"
    bool rebuilt = false;
    QStringList lines; // List1's lines when rebuilt
};

// Builds AI_Channel_Text once; sets AI_List_Changed when a listed channel has
// moved more than 5 from its reference; when set, clears it and gives one
// line a listed channel (the reference of a changed one becomes its value).
AI_Scan Monitor_AI_Changes(bool percent);

// "Reset New       Value": AI 0..64 become the references.
void Reset_AI_References();

// A value as the page shows it: three digits, or v x 100 / 255 rounded.
QString AI_Value_Text(int v, bool percent);

// The card menu's ticked item.
enum class Card_Item { MECD, Electrical, Both };

// The up-down ranges of a card choice; "Both" keeps the block range.
struct Card_Ranges {
    bool blockRangeSet = false;
    int blockMin = 0, blockMax = 0;
    int gaugeMin = 0, gaugeMax = 0;
};

// The reset's up-down ranges for the ticked item.
Card_Ranges Configure_For_Card(Card_Item ticked);

// The reset's cleared images: DO 0..2560, DI 0..2400, AO 0..280, AI 0..64.
void Clear_Test_Images();

// The lamp options of the "Digital Output Tests" page, in their index order.
enum class Lamp_Option { On_Single = 0, Off = 1, Flashing_Single = 2, On_All = 3 };

// The option's pattern in DO; base: the first flash byte of the block.
void Apply_Lamp_Option(Lamp_Option option, int base);

// The digit up-downs: Test_DO_Channel from the digits, DO 1..4000 dark but
// 1137 (and 1155 with the control air on), then the channel lit when it lies
// in 1..3999. Gives Text1's text, digit 3 first, one blank between.
QString Apply_Test_Digits(int d0, int d1, int d2, int d3, bool controlAirOn);

// A slider position 0..100 as a meter value: v x 255 / 100, rounded.
uint8_t Slider_To_AO(int v);

// AO first..last := value.
void Set_AO_Range(int first, int last, uint8_t value);
