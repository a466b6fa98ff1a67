#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class AppState;
class Druckblatt;
class QWidget;

// One print of a window: its title for the failure message, the orientation, the layout of one copy and
// the pictures the layout refers to by index.
struct Druckauftrag {
    QString titel;
    bool quer = false;
    std::function<void(Druckblatt&)> layout;
    QList<QImage> bilder;
};

// Runs a print the way every window prints: the printer test, the print dialog (cancelling it prints
// nothing and says nothing), then the layout, painted once per copy under the hourglass. No printer, or a
// printer that fails, gives "An error occured while printing." under the print's title. Answers true when
// the print went out.
bool Drucken(AppState& app, const Druckauftrag& auftrag, QWidget* parent = nullptr);
