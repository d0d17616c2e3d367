-- The players' records in the makers' store. Run on every shard (scripts/collector does).
-- records_local holds one shard's part: partitioned by the record's day and deduplicated on the
-- install and record id (a batch sent twice leaves one row per record once the parts are merged;
-- readers group by the two ids, so a duplicate not yet merged away is never counted twice).
-- records spreads the rows over the shards by install id, so that every copy of a record meets
-- its first copy on the same shard.
CREATE DATABASE IF NOT EXISTS peekword;

CREATE TABLE IF NOT EXISTS peekword.records_local
(
    install_id String,
    record_id String,
    day Date,
    time String,
    service String,
    type String,
    name String,
    parameters String
)
ENGINE = ReplacingMergeTree()
PARTITION BY toYYYYMMDD(day)
ORDER BY (install_id, record_id);

CREATE TABLE IF NOT EXISTS peekword.records AS peekword.records_local
ENGINE = Distributed(peekword, peekword, records_local, cityHash64(install_id));
