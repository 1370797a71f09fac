#pragma once
// Screen printing: the whole desktop or one window captured into a picture,
// and a picture printed on the current page of a printer, turned to landscape
// when it is wider than high and fitted to the printable area by its aspect
// ratio. The printer may be a real one or a PDF file (QPrinter::PdfFormat),
// so a station without an installed printer can still print to a file.
//
// As with the system's own printer object, a page is drawn first and the
// document is ended separately: Print_Picture_Scaled opens the print job on
// its first call and End_Doc ends it, which sends the page(s) out.
#include <QPageLayout>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The whole desktop (every screen side by side).
QPixmap Grab_Screen_Picture();
// The whole window of a form, frame included where the platform shows one.
QPixmap Grab_Form_Picture(QWidget *form);
// A rectangle (pixels, from the window's top left) of a window: of its
// client area when clientOnly is set, else of the whole window with frame.
QPixmap Grab_Window_Picture(QWidget *window, bool clientOnly, int left, int top, int width,
                            int height);

// The size at which a picture of the given size is printed on a printable
// area of the given size: the whole width when the picture is at least as
// wide (by ratio) as the area, else the whole height. Empty for an empty
// picture or area (0 x 0).
QSizeF Scaled_Print_Size(const QSizeF &picture, const QSizeF &printable);

// Prints the picture on the current page of the printer at the top left of
// the printable area: landscape when the picture is wider than high, else
// portrait (set before the job opens), fitted by Scaled_Print_Size. Returns
// the rectangle painted, in the printer's device pixels; empty when nothing
// could be printed (an empty picture, or a printer that would not start).
QRectF Print_Picture_Scaled(QPrinter &printer, const QPixmap &picture);

// Ends the print document opened on the printer, which prints its pages.
// Nothing happens when no document is open.
void End_Doc(QPrinter &printer);

// The print entry of the instructor menu: the desktop, printed on one page
// of the printer, and the document ended. False when nothing was printed.
bool Print_Screen(QPrinter &printer);

// ---- The print entries of the windows ------------------------------------------
// They open no dialog: the default printer, or a PDF file under the
// installation's Plots folder on a station without a printer.

// Whether the station has a printer installed; a test stands in its answer.
std::function<bool()> &Printer_Installed();
// Called on the default printer before anything is drawn on it (nothing by
// default); a test points the printer at a file of its own here.
std::function<void(QPrinter &)> &Prepare_Default_Printer();

// Prints one document: what draws it on the printer and says whether
// anything was printed. The printer is the default one in the orientation
// given (none: the drawing chooses), else a PDF named prefix plus the date
// and time in Plots. A print that fails shows "The <noun> could not be
// printed.", one into a file "No printer is installed: the <noun> was printed
// to the file <path>" (title "Print" both). True when it was printed.
bool Print_Document(const QString &noun, const QString &filePrefix,
                    std::optional<QPageLayout::Orientation> orientation,
                    const std::function<bool(QPrinter &)> &draw);
