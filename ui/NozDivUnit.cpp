#include "NozDivUnit.h"
TNozDivForm::TNozDivForm() {}
