/*
 * Builds the unit-system radio group and reads it back, with the item indexes pinned to the
 * UnitSystem values.
 */
#include "ui/kit/UnitsGroup.h"

#include "ui/kit/Design.h"
#include "ui/kit/RadioGroup.h"

RadioGroup *CreateUnitsGroup(QWidget *parent, const QString &caption, QRect place)
{
    // ChosenSystem casts the index straight to the enum, so a reordered enum fails here rather
    // than swapping the units.
    static_assert(int(UnitSystem::Imperial) == 0 && int(UnitSystem::SI) == 1);
    auto *group = new RadioGroup(parent, "RadioGroup1", caption,
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    group->setGeometry(place);
    group->setFont(Design::Font(13, true));
    group->setToolTip(QStringLiteral("Select Units System"));
    return group;
}

std::optional<UnitSystem> ChosenSystem(const RadioGroup *group)
{
    const int index = group->ItemIndex();
    if (index < 0)
        return std::nullopt;
    return static_cast<UnitSystem>(index);
}
