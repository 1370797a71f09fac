#pragma once
// The plot channels: which model variable each of the eight trend pens
// plots, the catalogue of plottable variables the chooser offers, and the
// operations on them. Module-level, so that the table outlives the chooser
// window (frm_PlotVars) and the plotter can read it when it loads afresh.
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Plot_Channel_Entry {
    int16_t Variable_Number = 0; // 0: free
    QString Selection_Text;      // empty before first use, "Not Allocated" once cleared
    QString Selection_Time;      // 16 characters, the time of the Enter
};
// Channels 1..8 (element 0 unused); channel i is pen i of the plotter.
inline std::array<Plot_Channel_Entry, 9> Plot_Channel;

inline uint8_t Plot_List_Changed = 255;
inline int16_t Plot_Channel_Count = 0;
// True once a rebuild has written the plotter's legend.
inline bool Plot_Legends_Written = false;
// Moves on at every rebuild and reset of the table: a window that names the
// channels reads them again when it last read them at another value.
inline quint32 Plot_Channel_Generation = 0;

struct Plot_Group_Entry {
    QString Name; // as in the header, braces replaced by blanks: " Boilers "
    int16_t First = 0;
    int16_t Last = 0;
};
constexpr int Max_Plot_Groups = 65;
constexpr int Max_Plot_Descriptions = 1000;
inline std::vector<Plot_Group_Entry> Plot_Group;
inline std::array<QString, Max_Plot_Descriptions + 1> Plot_Descriptions;
inline int16_t Highest_Plot_Variable = 0;
inline int16_t Grid_Style = 0;

// The time of day the chooser stamps selections with (a test sets its own).
std::function<QTime()> &Plot_Clock();

// Back to the state at system start: every channel free and unused.
void Reset_Plot_Channels();

// Parses the catalogue's lines into Plot_Group and Plot_Descriptions. Every
// result but Read is a damaged catalogue; what was read before the fault
// stays: the groups and lines before a 66th group or a 1001st stored line,
// and, without the end marker, every group with all its lines. An end marker
// before the first group leaves no group.
enum class Catalogue_Result {
    Read,
    No_End_Marker,
    Early_End_Marker,
    Too_Many_Groups,
    Too_Many_Lines
};
Catalogue_Result Parse_Plot_Catalogue(const QStringList &lines);
// Whether a catalogue line is its end marker ("*END OF TEXT*").
bool Ends_Plot_Catalogue(const QString &line);

// The variable list of descriptions first..last: "012  Drum level".
QStringList Description_Entries(int first, int last);

// The numeric value of a text, rounded half to even.
int Plot_Number(const QString &text);
// The lowest channel that holds variable n, 0 when none does.
int Channel_Holding(int n);

// Enter: the selection box's text to the lowest free channel. Returns the
// channel, 0 when nothing was assigned (number out of range, all taken).
int Enter_Plot_Variable(const QString &box);
// Clear: frees the lowest channel holding the box's number; returns it or 0.
int Clear_Plot_Variable(const QString &box);
void Clear_All_Plot_Variables();

// The catalogue's description of variable n ("Drum level"), empty when the
// catalogue lists none.
QString Plot_Variable_Name(int n);
// The channel list's row and the legend text of channel i: the selection
// text from its fifth character on, or, for a variable entered by its
// number alone, the catalogue's name of it.
QString Channel_Row(int i);
QString Channel_Legend(int i);

// The rebuild: while Plot_List_Changed, counts the channels, writes
// Plot_Channels, Pen_Channels and the plotter's legend, and sends the list.
// Returns the rows of the channel list, empty when nothing was rebuilt.
QStringList Rebuild_Plot_Channels();

// Writes pen i's legend into the plotter (loaded hidden when it is not).
void Write_Plotter_Legend(int i, const QString &text);
