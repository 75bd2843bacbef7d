// "Dados do Centro de Custo": one cost centre (or categorisation account)
// typed or shown. "&Salvar" checks the description (and, for a cost centre,
// a level above 0) and writes the row; closing without it writes nothing.
#pragma once

#include "finance/costcentres/CostCentres.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
}
namespace Ui {
class TfrmCentroCustoDados;
}

namespace finance::costcentres {

class CentroCustoDadosBase : public QDialog {
    Q_OBJECT
public:
    ~CentroCustoDadosBase() override;

    void btnSalvarClick();
    void btnCancelarClick();
    // The key of the row written by "&Salvar" (0 before).
    int savedKey() const { return saved_; }

    std::unique_ptr<Ui::TfrmCentroCustoDados> ui;

protected:
    // `editable`: the data group enabled ("Novo", "Alterar"); else shown only.
    CentroCustoDadosBase(kit::db::Database& db, Kind kind, const Centre& row, bool editable, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    kit::db::Database& db_;
    Kind kind_;
    Centre row_;
    int saved_ = 0;
};

class TfrmCentroCustoDados : public CentroCustoDadosBase {
    Q_OBJECT
public:
    TfrmCentroCustoDados(kit::db::Database& db, const Centre& row, bool editable, QWidget* parent = nullptr);
};

}  // namespace finance::costcentres
