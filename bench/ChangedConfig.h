#pragma once
// A configuration in which every register, bank entry and text moved to another value in its range.
#include "files/AtomicWrite.h"
#include "files/ConfigFormat.h"
#include "registers/RegisterFile.h"

#include <QDir>
#include <QString>

#include <array>
#include <optional>

namespace Tavrik::Bench {

inline Files::ConfigData everythingChanged(Files::ConfigData data)
{
    auto& image = data.image;
    for (size_t address = 0; address < image.Value.size(); ++address)
        image.Value[address] = image.Value[address] ^ (address == 3 ? 0xFFF : 0xFF);
    for (Registers::ImagePart part : {Registers::ImagePart::CodePageBank, Registers::ImagePart::Dsss9Bank,
                                      Registers::ImagePart::DaspPageBank, Registers::ImagePart::RompPageBank})
        for (int i = 0; i < Registers::RegisterImage::size(part); ++i)
            image.store(part, i, image.at(part, i) ^ 0xFF);
    data.frequencies = {"12", "12", "2400"};
    for (QString& text : data.idCode)
        text = "5A";
    for (QString& text : data.keyData)
        text = "C3";
    return data;
}

// Writes `data` as a.cfg and everythingChanged(data) as b.cfg into the folder, for opening in turn;
// nothing when either cannot be written.
inline std::optional<std::array<QString, 2>> writeAlternatingConfigs(const Files::ConfigData& data, const QDir& folder)
{
    const std::array<QString, 2> paths = {folder.filePath(QStringLiteral("a.cfg")), folder.filePath(QStringLiteral("b.cfg"))};
    if (Files::writeFileAtomically(paths[0], Files::writeConfig(data))
        || Files::writeFileAtomically(paths[1], Files::writeConfig(everythingChanged(data))))
        return std::nullopt;
    return paths;
}

} // namespace Tavrik::Bench
