#pragma once

#include <QString>

// The line that names the makers: status bar, splash and printed footers.
QString Copyrightzeile();

// Text of the main status bar's first panel.
QString StatuszeilenText(bool lektionszeile, int lektionenAnzahl, int gespeicherteVokabeln,
                         const QString& noteTextFL, const QString& noteTextEN);

// The three-tick alternation between the unit line and the copyright line.
class Statuszeile {
public:
    // A refresh (takt false) restarts with the unit line; a tick advances the cycle in mode 1.
    // Answers whether the panel is to be written now.
    bool weiter(bool takt, int statusBarMode);

    bool lektionszeile() const { return lektionszeile_; }

private:
    int takt_ = 0;
    bool lektionszeile_ = true;
};
