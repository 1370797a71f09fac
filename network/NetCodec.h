#pragma once
// The texts that travel between stations, and how a link's byte stream is cut
// into them. Every character is one byte (Latin-1); there is no length prefix,
// so a receiver finds the end of a text by its shape:
//   a command  "#" keyword "#" field "#" ... with the keyword's number of fields;
//   a frame    "SSLO" ... "_END", exactly the frame's fixed length;
//   the status string "INST" ... "_END", exactly 186 characters.
// TCP merges and splits writes at will, so each link keeps what has arrived
// until a whole text is there, and hands out every whole text once, in order.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

constexpr int Real_Frame_Length = 8004;
constexpr int Integer_Frame_Length = 4802;
constexpr int Status_String_Length = 186;
// The longest command any sender builds is a log line with its user name;
// 2048 characters is far beyond that. A link that sends more without finishing
// a command is not one of ours and is dropped.
constexpr int Max_Command_Length = 2048;
// Fields after the keyword, at most.
constexpr int Max_Command_Fields = 8;
// The tank temperatures (degrees C) that "SET_LNG_TANKS" may set: colder than
// any cargo or warmer than a warmed-up tank is no tank's.
constexpr double Lowest_Tank_Temperature = -200;
constexpr double Highest_Tank_Temperature = 60;

// The text of the last command received, and its fields after splitting:
// Command_Field(1) is the keyword, (2) to (9) the fields; (0) and 10..16 unused.
inline QString Received_Command;
inline QString Command_Field[17];
// The station number of the last text received by the host.
inline int16_t Rx_PC_Index = 0;

// Fills Command_Field(1..9) from Received_Command. The first character is
// taken as the opening "#" whatever it is; each field is the text up to the
// next "#", without blanks at either end; a field with no "#" after it, and
// every field after that, is "x".
void Split_Received_Command();
// The same on any text, into fields(1..9).
void Split_Command(const QString &text, QString fields[17]);

// Number of fields after the keyword, or -1 for a keyword that is no command.
// Keywords are compared exactly, case and all.
int Keyword_Field_Count(const QString &keyword);

// A numeric field that no command may act on: its number in the command's
// fields (2 is the first after the keyword) and what is wrong with it.
struct Field_Fault {
    int field;
    QString why;
};

// The rule for every numeric field of every keyword: a field that is empty,
// not a plain decimal number, not finite, or outside its type (a Single beyond
// 3.4e38, an Integer that does not round into 16 bits) refuses the whole
// command; so does a number outside what its field can mean (a tank
// temperature of "SET_LNG_TANKS" outside -200..+60 degrees C: colder than any
// cargo, warmer than a warmed-up tank). fields as Split_Command leaves them; a
// keyword that is no command, and a command whose numbers are all sound, give
// nothing. A missing field ("x") is not a number either.
std::optional<Field_Fault> Numeric_Field_Fault(const QString fields[17]);

// Whether a student station may send this keyword to the host. The plant
// inputs of the panels, faceplates, pop-ups, alarm limit editor, student-action
// window and LNG panels may; the instructor's own inputs (faults, exercise
// parameters, fuel analysis, plot channels) come only from the host.
bool Student_May_Send(const QString &keyword);
// The same for a whole command (fields as Split_Command leaves them): of
// "SET_LNG_REAL" the gas-leak readings, items 5 to 8, which only the
// instructor's sliders set, come only from the host too.
bool Student_May_Send(const QString fields[17]);

// A frame of the given length as it is sent: filled with blanks, then by get
// (the model library's packing), with "SSLO" at its start and "_END" at its
// end.
void Fill_Frame(QByteArray &frame, int length, void (*get)(char *));

// One whole text cut from a link.
struct Link_Message {
    enum Kind { Command, Frame, Status };
    Kind kind;
    QByteArray text;
};

// What a link may carry.
struct Link_Kinds {
    bool commands = false;  // "#...#" texts (and log lines)
    int frameLength = 0;    // 8004 real frames, 4802 integer frames, 0 none
    bool status = false;    // "INST" status strings
};

// Cuts one link's byte stream into whole texts.
class Link_Stream
{
public:
    explicit Link_Stream(Link_Kinds kinds = {});

    // Adds what arrived; appends every text completed by it to out, in order.
    // Bytes that start no text (such as "RETRY_ME", which no receiver acts on)
    // are skipped. Returns false when the link has sent more than any valid
    // text without completing one, or more than a command's length of bytes
    // that start none: the caller drops the link.
    bool Append(const QByteArray &bytes, std::vector<Link_Message> &out);

    // Forgets everything held (a new connection on the link).
    void Clear();

    // Bytes held for a text not yet complete.
    qsizetype Pending() const { return m_buffer.size() - m_start; }

private:
    enum class Cut { Done, Wait, Skip };
    Cut Cut_Command(std::vector<Link_Message> &out);
    Cut Cut_Fixed(Link_Message::Kind kind, int length, std::vector<Link_Message> &out);
    qsizetype Next_Start(qsizetype from) const;
    bool Starts_Text(qsizetype at) const;
    qsizetype Limit() const;

    Link_Kinds m_kinds;
    QByteArray m_buffer;
    qsizetype m_start = 0;   // first byte not yet handed out
    qsizetype m_skipped = 0; // bytes skipped since the last whole text
};
