// "Modificar Contas a Pagar Conforme Plano de Contas.": a master moves the
// payables and cash-book postings of one expense code to another, and lists
// the cash-book postings whose expense code the chart no longer has.
#pragma once

#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Mdcontas;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::maintenance {

class TF_Mdcontas;
inline kit::ui::FormGlobal<TF_Mdcontas> F_Mdcontas;

class TF_Mdcontas : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mdcontas(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Mdcontas() override;

    std::unique_ptr<Ui::TF_Mdcontas> ui;
    kit::db::DataSet& payables() { return *payables_; }

    void Edit9Enter();  // every payable again while the old code is typed
    void Edit9Exit();   // the old code's payables, cash-book rows and description
    void pesquisar();   // the search of the new code (TF_Pesplano)
    bool substituir();  // "Substituir PLCON com PLCON Atual"
    void localizar();   // "Localizar Inconsistência no Plano de Contas"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void list(const QString& sql, const QVariantMap& params = {});

    registers::Context ctx_;
    QString chosenOld_;  // the old code whose rows the lists show; empty before one is chosen
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> payables_;
    kit::ui::FormGlobalBinding<TF_Mdcontas> global_{F_Mdcontas, this};
};

}  // namespace finance::maintenance
