#pragma once
// The dispatcher of text commands: executes the command held in Command_Field
// on this station's own model library (or LNG plant).
//
// Field 1 is compared with each keyword in table order, exactly (case
// matters). Numbers are read from the start of a field ("x" reads 0) and
// rounded to a 16-bit integer with halves to even; a logical field is true
// only when it is exactly "TRUE". A command with a numeric field that is not a
// sound number of its type (Numeric_Field_Fault, NetCodec.h) is skipped as a
// whole: an empty or "nan" field read as 0, or an integer clamped to 16 bits,
// would act on some other input, valve, fault or limit than the one sent.
#include <QString>

// Returns true when a row of the table matched and was executed.
bool Dispatch_Network_Command();

// Splits text into Command_Field (through Received_Command) and dispatches it.
bool Dispatch_Text(const QString &text);
