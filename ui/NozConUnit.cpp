#include "NozConUnit.h"
TNozConForm::TNozConForm() : QWidget(nullptr, Qt::Window) {}
