/*
 * Holds one run's shared state in a single aggregate with default member values: the identity
 * strings, the port and initialisation flags, the button toggles, and the transmit and receive
 * buffers with their counters.
 */
#pragma once
// The program-wide state shared by every subsystem of one program run.
#include "app/Variant.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Tavrik::App {

struct ProgramState
{
    QString Label_Version;
    QString Label_Name;
    QString programPath;

    bool F_OpenCommport = false;
    int CommPort_Value = 0;
    bool F_InitCompleted = false;
    QString RadioState = QStringLiteral("SLEEP");

    bool f_DSleepTextButtom = false;
    bool f_BurstTXButtom = false;
    bool f_OTPTextButtom = false;
    bool sts_RX = false;
    int RH = 0;
    int RL = 0;
    int TestModeIndex = 0;

    // Both buffers start zeroed by their empty braces.
    std::array<quint8, 1025> TxData{};
    std::array<quint8, 64> RxData{};
    QStringList Pn9Table;
    QStringList SeqTable;
    int TxCount = 0;
    int RxCount = 0;
    int SeqIndex = 0;
    int PollTicks = 0;
};

} // namespace Tavrik::App
