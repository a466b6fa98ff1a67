#pragma once

#include <QDialog>
#include <functional>

class AppState;
class InternetText;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// "Check for updates": this version beside the newest one on the maker's server, and its download. The
// check runs half a second after opening and again half a second after F5; it never blocks the window.
class FrmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit FrmUpdate(AppState& app, QWidget* parent = nullptr);
    ~FrmUpdate() override;

    // True: the searching state, without network access (a pending fetch is dropped). False: fetch and
    // show the result when it comes.
    void CheckForUpdate(bool nurZuruecksetzen);

    InternetText* abruf() const { return abruf_; }
    QTimer* timer() const { return timer_; }

    // Where the download goes, for a suggested path; empty: the save-file dialog.
    std::function<QString(const QString& vorschlag)> zielWaehlen;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void aufbauen();
    void ergebnisZeigen(const QString& text);
    void felderFaerben(bool gefunden);
    void hoeheAnpassen();
    void cmdUpdate_Click();

    AppState& app_;
    InternetText* abruf_ = nullptr;
    QWidget* kopf_ = nullptr; // the white band at the top
    int grundHoehe_ = 0;      // of the window while the band holds one line
    QTimer* timer_ = nullptr;
    QLabel* lblInfoText_ = nullptr;
    QLabel* lblAktVersion_ = nullptr;
    QLabel* lblUVersion_ = nullptr;
    QLabel* lblUDate_ = nullptr;
    QLineEdit* txtUUrl_ = nullptr;
    QLabel* lblUSize_ = nullptr;
    QPlainTextEdit* txtUVerbesserungen_ = nullptr;
    QList<QLabel*> beschriftungen_; // lbl2 to lbl6
    QWidget* trennLinie_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
};
