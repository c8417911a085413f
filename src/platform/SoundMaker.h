#pragma once

#include "platform/Sound.h"

#include <QObject>

#include <memory>

/// The root object of the module that plays sounds (see core/Modules.h).
class SoundMaker
{
public:
    virtual ~SoundMaker() = default;
    virtual std::unique_ptr<Sound> make() = 0;
};

Q_DECLARE_INTERFACE(SoundMaker, "it.zampora.SoundMaker/1")
