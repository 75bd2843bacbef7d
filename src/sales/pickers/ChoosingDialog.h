// What every sales picker does alike around its lists: it opens them once,
// when it is first shown, and closing it, however it closes (the close box,
// "Retorna", a double click, Esc), is the choice: once, and only when it was
// shown, the row under the cursor is written into the form that opened it,
// then its lists are closed. Each step's failure is shown apart, and the
// dialog opens and closes all the same.
#pragma once

#include <QDialog>

namespace sales::pickers {

class ChoosingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

    // Opening: the lists read (a failure is shown, the dialog stays open).
    virtual void FormShow() = 0;
    // After the opening, failed or not: the focus, the searches as one types.
    virtual void afterShow() {}
    // The write-back into the opener.
    virtual void FormClose() {}
    virtual void closeLists() = 0;

    bool shown() const { return shown_; }
    bool closed() const { return closed_; }

private:
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace sales::pickers
