/*
 * Keeps the table that assigns model variables to the eight plotter pens. Parsing the catalogue
 * fills the groups and descriptions and sets the highest number a selection may have, so until
 * then each selection is refused. Entering and clearing edit the channel table, log the action and
 * raise Plot_List_Changed. Rebuild_Plot_Channels acts on that flag, carrying the table over to the
 * channel arrays and the plotter's legend.
 */
#include "PlotVars.h"

#include "CommandPath.h"
#include "ExerciseLog.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "PanelRegistry.h"
#include "VB.h"

namespace {
const QString Not_Allocated = QStringLiteral("Not Allocated");

QString Time_Text(const QTime &t)
{
    return t.toString(QStringLiteral("hh:mm:ss"));
}

void Log_Plot_Line(const QString &text)
{
    Write_Log_Line(text, Log_Plot);
}
} // namespace

std::function<QTime()> &Plot_Clock()
{
    static std::function<QTime()> clock = [] { return QTime::currentTime(); };
    return clock;
}

void Reset_Plot_Channels()
{
    Plot_Channel = {};
    Plot_List_Changed = 255;
    Plot_Channel_Count = 0;
    Plot_Legends_Written = false;
    // Counted on rather than zeroed, so that a window holding the old value sees a difference.
    ++Plot_Channel_Generation;
    Plot_Group.clear();
    Plot_Descriptions.fill(QString());
    Highest_Plot_Variable = 0;
    Grid_Style = 0;
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int Plot_Number(const QString &text)
{
    return static_cast<int>(Round_Half_Even(Val(text)));
}

bool Ends_Plot_Catalogue(const QString &line)
{
    return line.contains(QLatin1String("END OF TEXT"));
}

Catalogue_Result Parse_Plot_Catalogue(const QStringList &lines)
{
    Plot_Group.clear();
    Highest_Plot_Variable = 0;
    // The next free description slot, counted from 1. Slots follow the order of the lines stored,
    // not their variable numbers, so finding a variable takes a search.
    int d = 1;
    // The group being read keeps the lines read so far.
    const auto stop = [&d](Catalogue_Result result) {
        // Closes the open group at the last stored line. A group without lines gets Last one below
        // First, which Description_Entries turns into an empty list.
        if (!Plot_Group.empty())
            Plot_Group.back().Last = static_cast<int16_t>(d - 1);
        return result;
    };
    for (const QString &raw : lines) {
        const QString L = raw.trimmed();
        if (Ends_Plot_Catalogue(L))
            return Plot_Group.empty() ? Catalogue_Result::Early_End_Marker
                                      : stop(Catalogue_Result::Read);
        if (L.contains(QLatin1Char('{'))) {
            if (int(Plot_Group.size()) == Max_Plot_Groups)
                return stop(Catalogue_Result::Too_Many_Groups);
            QString name = L;
            name[name.indexOf(QLatin1Char('{'))] = QLatin1Char(' ');
            if (const int close = name.indexOf(QLatin1Char('}')); close >= 0)
                name[close] = QLatin1Char(' ');
            if (!Plot_Group.empty())
                Plot_Group.back().Last = static_cast<int16_t>(d - 1);
            Plot_Group.push_back({name, static_cast<int16_t>(d), 0});
        } else if (!Plot_Group.empty() && L.size() > 6) {
            const int n = Plot_Number(L.left(4));
            if (n <= Max_Plot_Descriptions) {
                if (d > Max_Plot_Descriptions)
                    return stop(Catalogue_Result::Too_Many_Lines);
                Plot_Descriptions[d++] = L;
            }
            // Also reached by a number above 1000, whose line is not stored. The cap keeps the
            // value within int16_t.
            if (n > Highest_Plot_Variable)
                Highest_Plot_Variable = static_cast<int16_t>(std::min(n, 32767));
        }
    }
    // No end marker: the file may have been cut short.
    return stop(Catalogue_Result::No_End_Marker);
}

QStringList Description_Entries(int first, int last)
{
    QStringList entries;
    for (int k = std::max(first, 1); k <= last && k <= Max_Plot_Descriptions; ++k) {
        const QString &line = Plot_Descriptions[k];
        const int n = Plot_Number(line.left(4));
        // The number is padded to three digits: "12   Drum level" becomes "012  Drum level". The
        // first four characters still hold the number, where Enter_Plot_Variable reads it.
        if (n > 0)
            entries << Format(n, QStringLiteral("000")) + QLatin1Char(' ') + line.mid(4);
    }
    return entries;
}

int Channel_Holding(int n)
{
    for (int i = 1; i <= 8; ++i)
        if (Plot_Channel[i].Variable_Number == n)
            return i;
    return 0;
}

int Enter_Plot_Variable(const QString &box)
{
    const int n = Plot_Number(box.left(4));
    if (n < 1 || n > Highest_Plot_Variable)
        return 0;
    // 0 marks a free channel, so looking for variable 0 finds the lowest free one. A variable
    // already plotted is not turned away; it takes a second channel.
    const int i = Channel_Holding(0);
    if (i == 0)
        return 0;
    Plot_Channel[i].Variable_Number = static_cast<int16_t>(n);
    Plot_Channel[i].Selection_Text = box;
    // Padded or cut to exactly 16 characters: "08:15:30" gets eight blanks.
    Plot_Channel[i].Selection_Time = Time_Text(Plot_Clock()()).leftJustified(16, QLatin1Char(' '), true);
    Plot_List_Changed = 255;
    Log_Plot_Line(box + QStringLiteral(" Selected to Plot "));
    return i;
}

int Clear_Plot_Variable(const QString &box)
{
    const int n = Plot_Number(box);
    if (n < 1 || n > Highest_Plot_Variable)
        return 0;
    const int i = Channel_Holding(n);
    if (i == 0)
        return 0;
    // The old Selection_Time stays behind, but Channel_Row leaves it out while the number is 0.
    Plot_Channel[i].Variable_Number = 0;
    Plot_List_Changed = 255;
    Log_Plot_Line(box + QStringLiteral(" De-Selected from Plot "));
    Plot_Channel[i].Selection_Text = Not_Allocated;
    // The pen's legend changes at once; Plot_Channels and Pen_Channels follow at the next rebuild.
    Write_Plotter_Legend(i, Not_Allocated);
    return i;
}

void Clear_All_Plot_Variables()
{
    for (int i = 1; i <= 8; ++i) {
        Plot_Channel[i].Variable_Number = 0;
        Plot_Channel[i].Selection_Text = Not_Allocated;
        Write_Plotter_Legend(i, Not_Allocated);
    }
    Plot_List_Changed = 255;
    Log_Plot_Line(QStringLiteral("All Plot Variables Cleared by Student ")
                  + Time_Text(Plot_Clock()()));
}

QString Channel_Row(int i)
{
    const Plot_Channel_Entry &c = Plot_Channel[i];
    if (c.Variable_Number == 0)
        return c.Selection_Text;
    QString text = c.Selection_Text;
    // Lines the times up in one column: a 20-character text gets 35 blanks. A text of 55 or more
    // is kept whole with one blank, which moves its time to the right.
    text = text.size() < 55 ? text.leftJustified(55) : text + QLatin1Char(' ');
    return text + c.Selection_Time;
}

// Searches the slots in order, so the first line wins when two carry the same number.
QString Plot_Variable_Name(int n)
{
    for (int k = 1; k <= Max_Plot_Descriptions; ++k) {
        const QString &line = Plot_Descriptions[k];
        if (!line.isEmpty() && Plot_Number(line.left(4)) == n)
            return line.mid(4).trimmed();
    }
    return QString();
}

QString Channel_Legend(int i)
{
    const Plot_Channel_Entry &c = Plot_Channel[i];
    if (c.Variable_Number == 0)
        return Not_Allocated;
    // "012  Drum level" gives "Drum level"; a box holding just "12" gives an empty text and falls
    // through to the catalogue.
    const QString named = c.Selection_Text.mid(4).trimmed();
    if (!named.isEmpty())
        return named;
    // A variable entered by its number alone: the catalogue's name of it, as
    // a pen chosen from the list has; else the number typed.
    const QString catalogued = Plot_Variable_Name(c.Variable_Number);
    return catalogued.isEmpty() ? c.Selection_Text.trimmed() : catalogued;
}

void Write_Plotter_Legend(int i, const QString &text)
{
    // The cast gives null when no GraphFrm comes back, and the legend is then skipped without
    // notice.
    auto *g = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")));
    if (g)
        g->Set_Pen_Legend(i, text);
}

QStringList Rebuild_Plot_Channels()
{
    QStringList rows;
    // An empty list tells the caller that nothing changed; a rebuild returns eight rows, free
    // channels included.
    if (Plot_List_Changed == 0)
        return rows;
    Plot_Channel_Count = 0;
    auto *g = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")));
    for (int i = 1; i <= 8; ++i) {
        if (Plot_Channel[i].Variable_Number != 0)
            ++Plot_Channel_Count;
        rows << Channel_Row(i);
        Plot_Channels[i] = Plot_Channel[i].Variable_Number;
        if (g)
            g->Set_Pen_Legend(i, Channel_Legend(i));
        // Pen_Channels counts from 0 and Plot_Channels from 1, so channel 3 is Pen_Channels[2].
        Pen_Channels[i - 1] = Plot_Channels[i];
    }
    // One redraw for the eight legends rather than one each.
    if (g)
        g->Update_the_graph();
    Plot_Legends_Written = true;
    ++Plot_Channel_Generation;
    // Lowered only after the whole table has been carried over, and also when no plotter was
    // found.
    Plot_List_Changed = 0;
    Send_Plot_Channels();
    return rows;
}
