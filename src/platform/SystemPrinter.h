#pragma once

#include <QObject>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

// The system's printer with its print and preview dialogs: the root object of
// the module that links the printer support (see core/Modules.h). The pages are
// painted by the caller, onto the device the module hands it.
class SystemPrinter
{
public:
    /// Paints pages first..last (from 0) onto device; false when it could not.
    using PaintPages = std::function<bool(QPagedPaintDevice &device, int first, int last)>;

    virtual ~SystemPrinter() = default;
    /// Prints pageCount pages of layout on the printer chosen in the print
    /// dialog; true also when the dialog was cancelled.
    virtual bool print(QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint) = 0;
    /// Shows the pages in a modal preview window.
    virtual void preview(QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint)
        = 0;
};

Q_DECLARE_INTERFACE(SystemPrinter, "it.zampora.SystemPrinter/1")
