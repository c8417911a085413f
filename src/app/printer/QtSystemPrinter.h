#pragma once

#include "platform/SystemPrinter.h"

// The module "zampora_stampa": Qt Print Support's printer, print dialog and
// print preview.
class QtSystemPrinter final : public QObject, public SystemPrinter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zampora.SystemPrinter/1")
    Q_INTERFACES(SystemPrinter)

public:
    bool print(QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint) override;
    void preview(QWidget *owner, const QPageLayout &layout, int pageCount, const PaintPages &paint) override;
};
