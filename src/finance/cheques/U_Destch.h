// "Destinação e Baixa de Cheques": received cheques of a period (by due or
// entry date), searched by number or drawer; where each one went, its
// write-off or the reversal of it (ChequeDestination), and the conference
// print (TF_Relche).
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Destch;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::cheques {

class TF_Destch;
inline kit::ui::FormGlobal<TF_Destch> F_Destch;

class TF_Destch : public QDialog {
    Q_OBJECT
public:
    explicit TF_Destch(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Destch() override;

    std::unique_ptr<Ui::TF_Destch> ui;
    kit::db::DataSet& Query1() { return *Query1_; }

    void MaskEdit2Exit();
    void Button1Click();  // OK of "Nº Cheque:"
    void Edit3Change();   // "Emitente"
    void Edit1Exit();     // "Destino:"
    void BitBtn2Click();  // Baixa
    void BitBtn3Click();  // Imprimir

private:
    void run(const QString& sql, const QVariantMap& params, bool reportEmpty);
    void showDestination();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    kit::ui::FormGlobalBinding<TF_Destch> global_{F_Destch, this};
};

}  // namespace finance::cheques
