/*
 * Keeps the key of a row across a question and puts the data set back on that row before the
 * action runs. The static steps meet in actOnAskedRow: question, then standOn, then act, each
 * reached only when the one before succeeded. An empty key is the mark for "no row", so an empty
 * set and a key that does not match its fields end in the same refusal.
 */
#include "kit/ui/AskedRow.h"

#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Prompts.h"

namespace kit::ui {

AskedRow::AskedRow(kit::db::DataSet& ds) : ds_(&ds), fields_(ds.keyFieldNames())
{
    if (!ds.isActive() || ds.recNo() < 0 || ds.isEmpty())
        return;
    for (const QString& f : std::as_const(fields_))
        key_ << ds.value(f);
}

AskedRow::AskedRow(kit::db::DataSet& ds, const QStringList& fields, const QVariantList& key)
    : ds_(&ds), fields_(fields), key_(key)
{
    if (fields_.size() != key_.size())
        key_.clear();
}

// Fields given by a caller may be in any case, hence the second search; an unknown name gives an
// invalid QVariant.
QVariant AskedRow::key(const QString& field) const
{
    const int i = fields_.indexOf(field.toUpper());
    if (i >= 0)
        return key_.value(i);
    for (int j = 0; j < fields_.size(); ++j)
        if (fields_[j].compare(field, Qt::CaseInsensitive) == 0)
            return key_.value(j);
    return {};
}

bool AskedRow::standOn() const
{
    kit::db::DataSet* ds = ds_.data();
    if (!key_.isEmpty() && ds && ds->isActive()) {
        if (!ds->isEditing()) {
            if (ds->locate(fields_, key_))
                return true;
        } else {
            // a row in editing cannot be left without posting it: it is
            // the kept row or none
            bool here = ds->recNo() >= 0;
            // Compared as text, so a number 7 and a string "7" count as the same key.
            for (int i = 0; here && i < fields_.size(); ++i)
                here = ds->value(fields_[i]).toString() == key_[i].toString();
            if (here)
                return true;
        }
    }
    prompts().information(kit::db::kRowGoneText);
    return false;
}

bool actOnAskedRow(kit::db::DataSet& ds, const QString& question, const std::function<void(const AskedRow&)>& act)
{
    return actOnAskedRow(AskedRow(ds), question, act);
}

bool actOnAskedRow(const AskedRow& row, const QString& question, const std::function<void(const AskedRow&)>& act)
{
    if (!prompts().confirm(question))
        return false;
    if (!row.standOn())
        return false;
    act(row);
    return true;
}

}  // namespace kit::ui
