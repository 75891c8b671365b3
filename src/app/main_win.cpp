#include "app/QuilletApp.h"

wxIMPLEMENT_APP(TQuilletApp);
