#pragma once

#include <QDialog>

class AbfrageZustand;
class AppState;
class QCheckBox;

// Sums up a finished quiz; its two check boxes decide the protocol entry and whether the learning results
// are kept. Both take effect when the window closes, however it is closed.
class FrmResults : public QDialog {
    Q_OBJECT
public:
    FrmResults(AppState& state, const AbfrageZustand& zustand, QWidget* parent = nullptr);

    void done(int r) override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void fuellen();

    AppState& st_;
    const AbfrageZustand& zustand_;
    QCheckBox* Protokoll_Eintrag_ = nullptr;
    QCheckBox* Abfrageergebnissesichern_ = nullptr;
    bool entschieden_ = false;
};
