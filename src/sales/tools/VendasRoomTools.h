// The room tools on the sales form that live beside the room panel:
// "Excluir Ambiente", the room's text (SpeedButton12, Panel23), the order of
// the items in their rooms ("Ordenar os Itens  Dentro do Ambiente", Panel24)
// and F5 in the room grids, which readies the item line for another entry of
// the row's product. The form calls installRoomTools(*this) once.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace kit::db {
class DataSetModel;
}
namespace kit::ui {
class DbGrid;
}

namespace sales {

class TF_Vendas;

class VendasRoomTools : public QObject {
    Q_OBJECT
public:
    explicit VendasRoomTools(TF_Vendas& form);
    ~VendasRoomTools() override;

    QFrame* Panel23 = nullptr;
    QPushButton* BitBtn37 = nullptr;       // "Gravar Texto"
    QPushButton* SpeedButton13 = nullptr;  // "X"
    QFrame* Panel24 = nullptr;
    kit::ui::DbGrid* DBGrid9 = nullptr;
    QPushButton* BitBtn42 = nullptr;       // "Ordenar"
    QPushButton* SpeedButton14 = nullptr;  // "Sair"

    // The room text panel holds a text "Gravar Texto" has not stored: the
    // document's save waits for it.
    bool textPending() const;
    // The item line shows the item of `room`: the panel shows that room's
    // text, unless it holds one typed for its own room and not stored yet,
    // which stays with that room.
    void itemRoomShown(const QString& room, const QString& text);
    // Room `from` was renamed `to`, its text with it: a panel showing that
    // room's text shows it under the new name, stored there, not pending.
    void roomRenamed(const QString& from, const QString& to);

    void ExcluirAmbiente1Click();
    void SpeedButton12Click();
    void BitBtn37Click();
    void OrdenarosItensDentro1Click();
    void BitBtn42Click();
    void SpeedButton14Click();
    // F5 in a room grid (DBGrid2, DBGrid3): the item line takes the product
    // of the item the grid stands on, for another entry of it.
    void DBGrid1KeyDown(int key, const kit::ui::DbGrid& grid);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The room whose text the panel shows; the item line's room when none.
    QString textRoom() const;

    TF_Vendas& form_;
    kit::db::DataSetModel* orderModel_ = nullptr;  // the grid's child
    QString textRoom_;
};

void installRoomTools(TF_Vendas& form);
VendasRoomTools* roomToolsOf(const TF_Vendas& form);

}  // namespace sales
