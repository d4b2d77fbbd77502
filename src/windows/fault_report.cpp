#include "fault_report.h"

#include <QMessageBox>
#include <QPointer>

namespace toolkit {

namespace {

// The report of a fault of the calculation, in Italian.
QString faultText(integration::Fault fault)
{
    switch (fault) {
    case integration::Fault::DivisionByZero:
        return QStringLiteral("Errore di calcolo: divisione per zero.");
    case integration::Fault::Overflow:
        return QStringLiteral("Errore di calcolo: overflow.");
    case integration::Fault::InvalidOperation:
        return QStringLiteral("Errore di calcolo: operazione non valida.");
    case integration::Fault::None:
        break;
    }
    return {};
}

} // namespace

void passUnhandledFault(QWidget *window, integration::Fault fault)
{
    if (fault == integration::Fault::None)
        return;
    // Closing the window deletes the report with it, even while the report
    // runs its own event loop: it must not live on this stack.
    const QPointer<QMessageBox> report =
        new QMessageBox(QMessageBox::Critical, QStringLiteral("QUADRAVOLTEX"), faultText(fault),
                        QMessageBox::Ok, window);
    report->exec();
    delete report;
}

} // namespace toolkit
