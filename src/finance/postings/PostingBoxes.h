// What the credit and the debit forms share: the same boxes ("Conta:", the
// revenue or expense, "Data:", "Valor:", "Doc.:", "Histórico", "&Confirma")
// and the same way of filling, posting and clearing them. Each form hands its
// boxes over; the posting itself is ManualPostings'.
#pragma once

#include "finance/postings/ManualPostings.h"

#include <QObject>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QDialog;

namespace kit::ui {
class DateEdit;
class RealEdit;
}  // namespace kit::ui

namespace finance::postings {

struct PostingBoxes {
    QComboBox* conta = nullptr;
    QComboBox* chart = nullptr;
    kit::ui::DateEdit* date = nullptr;
    kit::ui::RealEdit* valor = nullptr;
    QLineEdit* doc = nullptr;
    QLineEdit* historico = nullptr;
    QPushButton* confirma = nullptr;
};

using PostFn = std::function<PostingEnd(const registers::Context&, const ManualEntry&)>;

class ManualPostingForm : public QObject {
    Q_OBJECT
public:
    // `chartSql`: the revenues or the expenses, as PLCON and DESCRI.
    ManualPostingForm(QDialog* form, PostingBoxes boxes, const registers::Context& ctx, const QString& chartSql,
                      PostFn post);

    // "&Confirma".
    void confirm();
    // The lists as the user chooses in them.
    void chooseAccount(const QString& conta);
    void chooseChart(const QString& plcon);

private:
    void clear();

    PostingBoxes b_;
    registers::Context ctx_;
    PostFn post_;
};

}  // namespace finance::postings
