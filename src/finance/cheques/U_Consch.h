// "Consulta de cheques": received cheques found by period, due date, drawer,
// number, bank, order, destination or value, restricted to those written
// off, not written off, or all (ChequeSearch), and printed (TF_Rconsch).
// Reads only.
#pragma once

#include "finance/cheques/ChequeSearch.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Consch;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::cheques {

class TF_Consch;
inline kit::ui::FormGlobal<TF_Consch> F_Consch;

class TF_Consch : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consch(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext(),
                       bool smallScreen = false);
    ~TF_Consch() override;

    std::unique_ptr<Ui::TF_Consch> ui;
    kit::db::DataSet& Query1() { return *Query1_; }

    void criterionClick();
    void statusClick();
    void MaskEdit2Exit();
    void Edit1Change();
    void Edit2Change();
    void BitBtn1Click();  // &Imprimir

    ChequeCriterion criterion() const;
    ChequeStatus status() const;
    // The print's title: the criterion (and period) of the search that made
    // the list; "Relação de Cheques" for the list shown at opening and for a
    // status button alone.
    QString printTitle() const;

private:
    // Lists `q`; `by` is the criterion that made it (none for a status
    // alone or the opening), `from`/`to` the period searched.
    void run(const ChequeQuery& q, bool reportEmpty, std::optional<ChequeCriterion> by = std::nullopt,
             const QDate& from = {}, const QDate& to = {});

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    kit::ui::RunSelection run_;
    kit::ui::FormGlobalBinding<TF_Consch> global_{F_Consch, this};
};

}  // namespace finance::cheques
