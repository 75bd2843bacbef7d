// "Acompanhamento Global de O.S.": the notes shared by every O.S. of the
// sales order of the row under the search's cursor.
#pragma once

#include "operations/osside/U_OS_COM.h"

namespace operations::osside {

class TF_OS_COMI : public TF_OS_COM {
    Q_OBJECT
public:
    explicit TF_OS_COMI(const OsSearchView& view, QWidget* parent = nullptr)
        : TF_OS_COM(view, NotesScope::Global, parent)
    {}
};

}  // namespace operations::osside
