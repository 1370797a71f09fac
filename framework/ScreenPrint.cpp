/*
 * Takes pictures of windows or the desktop and prints them or any drawn document.
 * Print_Picture_Scaled opens a job for a printer on its first call and keeps the painter in a
 * shared map; End_Doc closes it. The map is keyed by the printer's address, so End_Doc has to run
 * before the printer is destroyed. Print_Document makes its own printer, falls back to a PDF file
 * and tells the user the outcome where needed.
 */
#include "ScreenPrint.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// The print jobs in progress, one painter a printer, from the first page
// drawn to End_Doc.
QHash<QPrinter *, std::shared_ptr<QPainter>> &Open_Documents()
{
    static QHash<QPrinter *, std::shared_ptr<QPainter>> jobs;
    return jobs;
}

QScreen *Screen_Of(QWidget *window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

// left and top count from the desktop's corner without a window, from the client area's with
// clientOnly or a hidden window, else from the frame's. An empty size or a missing screen gives a
// null picture.
QPixmap Grab_Window_Picture(QWidget *window, bool clientOnly, int left, int top, int width,
                            int height)
{
    if (width <= 0 || height <= 0)
        return {};
    if (!window) {
        // The desktop: the screens' contents in desktop coordinates.
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        // The virtual desktop can start at negative coordinates when a screen lies left of or
        // above the primary one, so its corner is added to the offsets.
        const QRect desk = screen->virtualGeometry();
        return screen->grabWindow(0, desk.left() + left, desk.top() + top, width, height);
    }
    window = window->window();
    if (clientOnly || !window->isVisible()) {
        // A hidden window has no frame on the screen; its own drawing stands in.
        return window->grab(QRect(left, top, width, height));
    }
    // The frame belongs to the screen, not to the window's own drawing.
    const QRect frame = window->frameGeometry();
    QPixmap shot;
    if (QScreen *screen = Screen_Of(window))
        shot = screen->grabWindow(0, frame.left() + left, frame.top() + top, width, height);
    if (shot.isNull() || shot.width() == 0) {
        // The screen gave no picture, so the window draws itself without its frame. The shift
        // keeps the contents in place: with a frame at (100, 100) and the client area at (108,
        // 130), a request from 0, 0 starts at -8, -30 and leaves the border strip unpainted.
        const QPoint inner = window->geometry().topLeft() - frame.topLeft();
        shot = window->grab(QRect(left - inner.x(), top - inner.y(), width, height));
    }
    return shot;
}

QPixmap Grab_Screen_Picture()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect desk = screen->virtualGeometry();
    return Grab_Window_Picture(nullptr, false, 0, 0, desk.width(), desk.height());
}

QPixmap Grab_Form_Picture(QWidget *form)
{
    if (!form)
        return {};
    const QRect frame = form->window()->frameGeometry();
    return Grab_Window_Picture(form, false, 0, 0, frame.width(), frame.height());
}

// Largest size with the picture's proportions that fits the printable area; small pictures are
// enlarged too. 1600 x 900 on 2000 x 3000 is limited by the width and gives 2000 x 1125; 900 x
// 1600 on 3000 x 2000 is limited by the height and gives 1125 x 2000.
QSizeF Scaled_Print_Size(const QSizeF &picture, const QSizeF &printable)
{
    if (picture.width() <= 0 || picture.height() <= 0 || printable.width() <= 0
        || printable.height() <= 0)
        return {0, 0};
    const double pictureRatio = picture.width() / picture.height();
    const double printerRatio = printable.width() / printable.height();
    if (pictureRatio >= printerRatio)
        return {printable.width(), printable.width() / pictureRatio};
    return {printable.height() * pictureRatio, printable.height()};
}

QRectF Print_Picture_Scaled(QPrinter &printer, const QPixmap &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    auto &jobs = Open_Documents();
    // A later call before End_Doc reuses the painter, since a printer takes only one at a time,
    // and keeps the orientation the first picture chose.
    std::shared_ptr<QPainter> painter = jobs.value(&printer);
    if (!painter) {
        // The orientation can only be chosen before the job opens.
        printer.setPageOrientation(picture.width() > picture.height()
                                       ? QPageLayout::Landscape
                                       : QPageLayout::Portrait);
        painter = std::make_shared<QPainter>();
        // A painter that fails to begin is not stored, so the next call tries afresh.
        if (!painter->begin(&printer))
            return {};
        jobs.insert(&printer, painter);
    }
    // The painter's origin is the printable area's top left.
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF size = Scaled_Print_Size(picture.size(), area.size());
    if (size.isEmpty())
        return {};
    const QRectF target(QPointF(0, 0), size);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(target, picture, QRectF(picture.rect()));
    return target;
}

void End_Doc(QPrinter &printer)
{
    // Taking the entry out of the map lets the same printer open a new job later. Without an open
    // job nothing happens.
    auto &jobs = Open_Documents();
    std::shared_ptr<QPainter> painter = jobs.take(&printer);
    if (painter && painter->isActive())
        painter->end();
}

bool Print_Screen(QPrinter &printer)
{
    const QRectF printed = Print_Picture_Scaled(printer, Grab_Screen_Picture());
    // Called even when nothing was printed, so that no painter outlives the caller's printer in
    // the map.
    End_Doc(printer);
    return !printed.isEmpty();
}

// Returned by reference, so a caller can put another test in its place. Print_Document treats an
// empty function as no printer.
std::function<bool()> &Printer_Installed()
{
    static std::function<bool()> installed = [] {
        return !QPrinterInfo::availablePrinterNames().isEmpty();
    };
    return installed;
}

std::function<void(QPrinter &)> &Prepare_Default_Printer()
{
    // Empty until someone assigns it; Print_Document then leaves the printer as it is.
    static std::function<void(QPrinter &)> prepare;
    return prepare;
}

// draw has to finish its painting before it returns, because the PDF is looked for straight
// afterwards and the printer lives only in this call. Orientation is set before draw, while no job
// is open yet.
bool Print_Document(const QString &noun, const QString &filePrefix,
                    std::optional<QPageLayout::Orientation> orientation,
                    const std::function<bool(QPrinter &)> &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    QString file;
    if (!Printer_Installed() || !Printer_Installed()()) {
        const QString folder = Paths::Install_File(QStringLiteral("Plots"));
        const QString name = filePrefix + QStringLiteral("_")
                             + QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
        file = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        // A second print within the same second is numbered, not put over the first.
        for (int n = 2; QFileInfo::exists(file); ++n)
            file = QDir(folder).filePath(name + QStringLiteral("_%1.pdf").arg(n));
        QDir().mkpath(folder);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else if (Prepare_Default_Printer()) {
        Prepare_Default_Printer()(printer);
    }
    if (orientation)
        printer.setPageOrientation(*orientation);
    // For a real printer file is empty and only draw's result counts. For a PDF the file must also
    // exist, so a folder that could not be made is reported as a failure, as is an empty draw.
    const bool printed = draw && draw(printer) && (file.isEmpty() || QFileInfo::exists(file));
    if (!printed) {
        MsgBox(QStringLiteral("The %1 could not be printed.").arg(noun), MsgButtons::OK,
               MsgIcon::Exclamation, QStringLiteral("Print"));
    } else if (!file.isEmpty()) {
        MsgBox(QStringLiteral("No printer is installed: the %1 was printed to the file ").arg(noun)
                   + QDir::toNativeSeparators(file),
               MsgButtons::OK, MsgIcon::Information, QStringLiteral("Print"));
    }
    return printed;
}
