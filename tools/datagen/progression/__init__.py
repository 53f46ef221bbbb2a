"""Rewards, quests, daily tasks, targets, wishes, ranks,
sign-in, online and share rewards, the alliance, the guide, help pages,
advisor tips and faces."""

from dataset import DataSet

from . import alliance_guidance, quests, ranks_events


def build(ds: DataSet) -> None:
    quests.build(ds)
    ranks_events.build(ds)
    alliance_guidance.build(ds)
