#pragma once

#include "RecordBytes.h"

#include "storage/DogRecord.h"

// A small kennel to plan matings in: Dora (3) with her father Argo (0), her
// full brother Ettore (4), her half brother Fulmine (5) and two males not
// related to her, Gino (6) of another breed and Ugo (7) whose birth is not
// told; Bea (1) and Zeta (2) are the mothers, and Cucciolo (8) is Dora's
// puppy by Ettore.
inline QByteArray doraFamily()
{
    using namespace Qt::Literals::StringLiterals;
    struct Card
    {
        QString name, sex, breed, born, sire, dam;
    };
    const Card cards[] = { { u"Argo"_s, u"M"_s, u"Bracco italiano"_s, u"01/01/2015"_s, {}, {} },
        { u"Bea"_s, u"F"_s, u"Bracco italiano"_s, {}, {}, {} },
        { u"Zeta"_s, u"F"_s, u"Bracco italiano"_s, {}, {}, {} },
        { u"Dora"_s, u"F"_s, u"Bracco italiano"_s, u"01/03/2020"_s, u"Argo"_s, u"Bea"_s },
        { u"Ettore"_s, u"M"_s, u"Bracco italiano"_s, u"01/03/2020"_s, u"Argo"_s, u"Bea"_s },
        { u"Fulmine"_s, u"M"_s, u"Bracco italiano"_s, u"12/06/2021"_s, u"Argo"_s, u"Zeta"_s },
        { u"Gino"_s, u"M"_s, u"Setter inglese"_s, u"05/05/2022"_s, {}, {} },
        { u"Ugo"_s, u"M"_s, u"Bracco italiano"_s, {}, {}, {} },
        { u"Cucciolo"_s, {}, {}, {}, u"Ettore"_s, u"Dora"_s } };
    QByteArray archive;
    for (const Card &card : cards)
        archive += recordBytes(DogRecord::layout(),
            { { DogRecord::Nome, card.name }, { DogRecord::Sesso, card.sex }, { DogRecord::Razza, card.breed },
                { DogRecord::DataNasc, card.born }, { DogRecord::Padre, card.sire },
                { DogRecord::Madre, card.dam } });
    return archive;
}
