#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class AppState;
class Druckblatt;
class QWidget;

// One print of a window: its title for the failure message, the orientation, the layout of one copy, the
// pictures the layout refers to by index, and the name (without ".pdf") the print dialog proposes for a
// file, the title where it is empty.
struct Druckauftrag {
    QString titel;
    bool quer = false;
    std::function<void(Druckblatt&)> layout;
    QList<QImage> bilder;
    QString dateiname;
};

// Runs a print the way every window prints: the printer test, the print dialog (cancelling it prints
// nothing and says nothing), then the layout, painted once per copy under the hourglass. No printer, or a
// printer that fails, gives "An error occured while printing." under the print's title. Answers true when
// the print went out.
bool Drucken(AppState& app, const Druckauftrag& auftrag, QWidget* parent = nullptr);
