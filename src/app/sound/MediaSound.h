#pragma once

#include "platform/SoundMaker.h"

#include <memory>

// Plays through Qt Multimedia. The player is made on the first load, so that
// a run that never sounds the alarm never starts the media back end.
class MediaSound final : public Sound
{
public:
    MediaSound();
    ~MediaSound() override;

    bool load(const QString &path) override;
    bool isLoaded() const override;
    void play() override;
    void stop() override;

private:
    struct Player;
    std::unique_ptr<Player> m_player;
};

// The module "zampora_suono": makes the sounds the alarm plays.
class MediaSoundModule final : public QObject, public SoundMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zampora.SoundMaker/1")
    Q_INTERFACES(SoundMaker)

public:
    std::unique_ptr<Sound> make() override { return std::make_unique<MediaSound>(); }
};
