// The rules of the parameter editor, without its window: what each box and
// edit shows, the boxes' interlocks, the load of the stored row, the checks
// of "&Grava" and the values a save writes. TF_Parametro and TfrmConfig show
// it (ParamEditorForm.h); tests drive it directly.
//
// A box changed by the operator or by code runs its rules, and the load sets
// the boxes one by one in the stored order, so the rules run while loading:
//   - the seven budget models, the three service-order models, the two
//     purchase codes, the three measurement sheets, the three label sizes and
//     the two stock controls each exclude each other;
//   - "Definir Tamanho" enables "Comp." and "Altu." and fills them from
//     ETI_COMP and ETI_ALTU;
//   - "Não adicionar RT no valor da venda" enables "Descontar o indice de RT
//     da Comissão do Vendedor" and disables "Não pagar RT sobre M.O."; off,
//     it clears and disables the first and enables the second;
//   - "Relação de Serviços a Serem entregues" enables "N. Dias p/ Entrega:";
//   - CONTROLE1 11 and 1: in the parameter editor 11 checked checks 1; in the
//     dialog 1 unchecked unchecks 11;
//   - a change of CONTROLE1 31, 47, 55, 70 or 74 unchecks the budget models
//     1, 2, 3, 5 and 6 when the operator makes it. The load does not run
//     this rule, so a stored model survives a save that leaves the model
//     boxes alone (the old editor cleared the model at every opening while
//     one of those options was on, and the next save wrote 0).
#pragma once

#include "access/params/ParamLayout.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace admin::params {

class ParamEditor {
public:
    ParamEditor(Editor editor, const QString& companyCnpj);

    Editor editor() const { return editor_; }

    // ---- boxes ---------------------------------------------------------------
    bool has(const QString& box) const { return checked_.contains(box); }
    bool checked(const QString& box) const { return checked_.value(box); }
    bool enabled(const QString& box) const { return enabled_.value(box, true); }
    // Shown on the screen (the layout's rule and the customer switches).
    bool visible(const QString& box) const;
    QString caption(const QString& box) const;
    // A change, by the operator or by code: the box's rules run.
    void setChecked(const QString& box, bool on);

    // ---- edits (by column) ------------------------------------------------
    bool hasEdit(const QString& column) const { return text_.contains(column); }
    QString text(const QString& column) const { return text_.value(column); }
    void setText(const QString& column, const QString& text);
    bool editEnabled(const QString& column) const { return editEnabled_.value(column, true); }
    bool editVisible(const QString& column) const;

    // ---- customer switches --------------------------------------------------
    bool showsRtTable() const;        // "Tabela de RT(s)"
    bool showsFreight() const;        // the panel "FRETE"
    bool showsExecutionDays() const;  // "Dias Corridos p/Entrega ..."
    Page firstPage() const;           // the page in front after the load

    // ---- the moments of the form ------------------------------------------
    // The stored PARAM row and TAB_FINANCA row (empty when there is none),
    // as column -> value.
    void load(const QVariantMap& param, const QVariantMap& financa);
    // The rows read again after a save another seat's change refused: every
    // box, edit and what is enabled as at the opening, then load(), then the
    // boxes and edits this seat changed since its load put back over it, so
    // what was typed is not lost and the next save writes it.
    void reload(const QVariantMap& param, const QVariantMap& financa);
    // "&Alterar": the edits that wait for it are enabled.
    void alterar();
    // The checks of "&Grava", before anything else: the message, or empty.
    QString refusal() const;
    // The number a save could not read ("'16a' não é um valor inteiro
    // válido"), or empty: checked before "&Grava" locks the boxes, so the box
    // that holds it can still be mended.
    QString numberRefusal() const;
    // "&Grava" disables again what "&Alterar" enabled.
    void lockEdits();

    // What a save writes: the PARAM columns that change (switch strings,
    // flags and selectors always; an edit's column when its text was changed
    // since the load, so a value is never rounded to what the box shows),
    // and the financing indexes. Throws std::invalid_argument with the
    // Portuguese message when a count, a year or "TabDef" is not a whole
    // number: nothing is written then.
    struct Changes {
        QVariantMap param;
        QVariantMap financa;          // every index of TAB_FINANCA
        QSet<QString> financaEdited;  // the ones typed since the load
    };
    Changes changes() const;
    // After the save of `c`, given the rows as now stored: what is shown is
    // what is stored, the columns another seat saved meanwhile included
    // ("N. Parcelas Venda Prazo" left empty shows "0").
    void saved(const Changes& c, const QVariantMap& param, const QVariantMap& financa);

    // Told of every change the rules or the load make.
    std::function<void(const QString& box, bool on)> boxChanged;
    std::function<void(const QString& box, bool on)> boxEnabledChanged;
    std::function<void(const QString& column, const QString& text)> textChanged;
    std::function<void(const QString& column, bool on)> editEnabledChanged;

private:
    void rules(const QString& box, bool on);
    void excludeOthers(const QString& box, const QStringList& group);
    void setBoxEnabled(const QString& box, bool on);
    void setEditEnabled(const QString& column, bool on);
    void putText(const QString& column, const QString& text);
    QString switchString(BoxKind kind, int first, int last) const;
    QVariant editValue(const EditSpec& e) const;

    Editor editor_;
    QString cnpj_;
    bool loading_ = false;
    QVariantMap param_;  // the row as loaded
    QHash<QString, bool> checked_;
    QHash<QString, bool> loadedChecked_;  // the boxes as the load (or save) left them
    QHash<QString, bool> enabled_;
    QHash<QString, QString> text_;
    QHash<QString, QString> loadedText_;
    QHash<QString, bool> editEnabled_;
};

}  // namespace admin::params
