#pragma once

#include <QDialog>

class AppState;
class ProtokollTabelle;
class QCheckBox;
class QMenu;
class QPushButton;
class QTableView;

// The quiz protocol as a table, one row per past quiz, optionally only the current user's; from here the
// user reloads, copies, prints or resets the protocol.
class FrmProtokoll : public QDialog {
    Q_OBJECT
public:
    explicit FrmProtokoll(AppState& app, QWidget* parent = nullptr);

    // Fills the table from the protocol table and sets the caption.
    void Protokoll_einfuegen();

    void Refresh_Click();
    void Print_Protokoll_Click();
    void Reset_Click();
    void kopieren();

    // Before the context menu opens at `pos` (viewport coordinates of the table): a right click inside a
    // selection of several rows keeps it, elsewhere it selects the row under the mouse.
    void SelCell(const QPoint& pos);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* kopfband();
    QMenu* kontextmenue();
    void PMnu_Click();
    bool taste(QKeyEvent* e);
    void letzteZeileZeigen();
    void datumsformWaehlen();

    AppState& app_;
    ProtokollTabelle* tabelle_ = nullptr;
    QTableView* grid_ = nullptr;
    QCheckBox* ShowAllUsers_ = nullptr;
    QPushButton* Reset_ = nullptr;
    QMenu* PMnu_ = nullptr;
    int schmalsteDatumsspalte_ = 0; // the date column is never narrower
};
