"""Targets, wishes, nobility and VIP ranks, sign-in, online and share
rewards.

Tables: cfg_target, cfg_target_group_reward (target.py); cfg_time_task,
cfg_time_task_reward (wish.py); cfg_nobility, cfg_nobility_reward
(nobility.py); cfg_vip_level, cfg_vip_privilege (vip.py);
cfg_sign_count_reward, cfg_sign_special_reward (sign_in.py);
cfg_online_reward (online.py); cfg_facebook_share (share.py).
Texts: cfg_time_task_kv, cfg_nobility_kv, cfg_sign_special_reward_kv,
cfg_facebook_share_kv.

Every reward entry is checked against the tables that name its ids: goods
ids against cfg_goods, armor ids against cfg_armor; the targets' building
and technology levels against cfg_building_level and cfg_technic_level."""

from __future__ import annotations

from dataset import DataSet

from . import nobility, online, share, sign_in, target, vip, wish


def build(ds: DataSet) -> None:
    target.build(ds)
    wish.build(ds)
    nobility.build(ds)
    vip.build(ds)
    sign_in.build(ds)
    online.build(ds)
    share.build(ds)
